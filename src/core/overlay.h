#pragma once

#include <optional>

#include "core/view.h"

namespace vorlane {

struct Beneath;

/// A widget that lies above all screens, takes no taps and outlives the screen it came on: the toast, the
/// reaction ribbon and the save notice. A finger goes through it, and so it must hide nothing that the player
/// has to read or tap: it rests in the first of its places that is clear of what lies beneath it, and moves
/// when what lies beneath comes under it. Where no place spares the controls, as over a full grid or a
/// large panel, it spares at least the titles and the badges; an overlay that must spare more waits unseen
/// meanwhile. Its layout gives the places, as boxes in the hidden group `lugares`, its usual one first, each
/// where its body rests when the overlay stands there.
class Overlay : public View {
public:
    using View::View;

protected:
    void setUp() override;
    /// A run begins: the overlay takes its place at once, and keeps clear until it is back on page 1.
    void arrive();

    /// What a place must leave in sight: every word, or the controls besides the headings, or the headings
    /// alone (titles, badges and the other overlays).
    enum class Spare { words, controls, headings };

    /// What the overlay must never hide: while no place spares it, the overlay waits unseen. None for one
    /// that must be seen at once, wherever it has to stand.
    std::optional<Spare> mustSpare;
    /// For an overlay whose whole run must be seen: its run holds while it waits.
    bool holdsWhileWaiting = false;

private:
    /// What lies beneath, on the stage.
    Beneath beneath() const;
    /// The first place that spares the most, or else the place taken; none when every place hides what
    /// the overlay must spare.
    std::optional<std::size_t> bestPlace(const Beneath& beneath) const;
    bool hides(const Beneath& beneath, std::size_t place, Spare spare) const;
    void standAt(std::size_t place, int ticks);
    /// Shows the overlay at a place, or has it wait unseen where there is none.
    void showAt(std::optional<std::size_t> place);

    std::vector<Rect> places_;  ///< On the stage, with the overlay where its layout puts it.
    std::size_t place_ = 0;
};

}  // namespace vorlane
