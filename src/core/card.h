#pragma once

#include "core/names.h"
#include "platform/clip.h"

namespace vorlane {

class Palco;

/// The pages of a card's mark layer (`codigomarca`). `outOnOffer` marks someone who is out on a card that can
/// still be picked, and so is not dimmed.
enum class Mark { plain = 1, king, dungeon, out, outOnOffer };

/// The pages of a card's relation badge (`codigostatus`).
enum class Status { none = 1, ally, player, rival, share, romance };

/// A test of how a member stands to the player.
enum class Relation { player, ally, rival, rivalFromWeek2, romance };

/// The tests that a screen makes, in its own order: the last that holds wins.
using Relations = std::vector<Relation>;

Status statusOf(const Palco& palco, const std::string& name, const Relations& order);

/// The portrait card: a member's picture and name, the mark layer `icone` and the badge `status`. Its pages
/// are the characters, by name.
class Card : public Clip {
public:
    explicit Card(Palco& palco) : palco_(palco) {}

    /// Shows a character, or anyone else who has a portrait. "Ninguém" and an empty seat show a blank.
    Card& showMember(const std::string& name);
    /// Shows a member with the badge of the last relation that holds.
    Card& showMember(const std::string& name, const Relations& order);
    const std::string& nome() const { return nome_; }
    /// True when the name runs past the card's sides, as a long name does on a small card.
    bool nameRunsOver() const { return runsOver_; }
    /// Draws in both ends of the name's plate by up to `units`, as far as the name leaves it room, so as to
    /// keep clear of a neighbour's. Returns how far each end came in.
    double drawInPlate(double units);

    Card& mark(Mark mark);
    Card& badge(Status status);
    /// Shows a vote share, such as "58%", on the badge.
    Card& share(const std::string& porcentagem);

    void go(const Page& page) override;

private:
    /// Where the name and its plate stand as the layout has them.
    struct Spot {
        Point at;
        Size box;
        bool shown = false;
    };

    void setUp() override;
    /// Gives the name the room it needs to be drawn at a size that reads well.
    void fitName();
    /// Keeps the player's tag clear of a crown.
    void placeYouTag();

    Palco& palco_;
    std::string nome_ = kNinguem;
    Spot label_, plate_;
    bool runsOver_ = false;
};

}  // namespace vorlane
