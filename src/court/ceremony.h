#pragma once

#include "core/view.h"

namespace vorlane {

/// The paged panel that plays one of the court's ceremonies, with the ways in which they all present people.
class Ceremony : public View {
public:
    using View::View;

    /// The set-up of the ceremony's screen. It runs on every entry, once all on the screen is there and
    /// before the panel's first page.
    virtual void begin() {}

protected:
    /// What lies next to the panel on its screen.
    Node& beside(std::string_view path) const { return holder().child(path); }

    /// Shows a member on a portrait, and the member's name in a text.
    Card& present(std::string_view portrait, std::string_view text, const std::string& member,
                  const Relations& badges = {});
    /// Puts members' names in the place of "@1", "@2"… in a text of the layout.
    void fillIn(std::string_view text, const Names& members);
    /// Shows members on the row of cards `be1`, `be2`…, which closes up around its middle.
    void showRow(const Names& members, const Relations& badges, Mark mark = Mark::plain);
    /// Makes a tap on a card of that row call `pick` with its member.
    void offerRow(const std::function<void(const std::string&)>& pick);
    /// Runs the hand `mao2` from one of its pages to another, where it rests over the card of `slot`. That
    /// card's highlight then plays, and its end turns the panel's page.
    void pointAt(int slot, const Page& from, const Page& rest);
    /// Picks what the presenter says, among the pages of the layout's `info`.
    void tell(const Page& variant) { clip("info").go(variant); }

    /// Sets the next stage, saves, stops all sound and shows the hub.
    void leaveFor(int etapa);

private:
    std::vector<Card*> row() const;
};

}  // namespace vorlane
