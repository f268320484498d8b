#pragma once

#include "core/card.h"
#include "core/palco.h"

namespace vorlane {

/// What every screen and panel is: a clip that knows `palco`, with the shorthands that they all use.
class View : public Clip {
public:
    explicit View(Palco& root) : palco(root) {}

    /// Seconds left on this page, for a `<countdown>` on it to take down. Unset, the countdown never fires.
    std::optional<int> relogio;

    using Node::onTap;
    using Node::setText;

    Node& onTap(std::string_view path, Action action) { return child(path).onTap(std::move(action)); }
    Node& setText(std::string_view path, std::string words) { return child(path).setText(std::move(words)); }
    Node& setText(std::string_view path, int number) { return child(path).setText(number); }
    Card& card(std::string_view path) const { return get<Card>(path); }

    /// Wires a button to open a link. Without an address the button is disabled.
    void linkButton(std::string_view path, const std::string& link);
    /// Wires a promotion to open a link. Without an address it is hidden.
    void promotion(std::string_view path, const std::string& link);
    /// Plays a sound once nothing covers this view: at once, or when a panel that waits under another shows.
    void soundWhenSeen(Sound sound);

protected:
    Palco& palco;
};

template <class T>
std::unique_ptr<Clip> make(Palco& palco) {
    if constexpr (std::is_constructible_v<T, Palco&>) {
        return std::make_unique<T>(palco);
    } else {
        return std::make_unique<T>();
    }
}

}  // namespace vorlane
