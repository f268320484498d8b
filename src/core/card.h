#pragma once

#include "core/names.h"
#include "platform/clip.h"

namespace vorlane {

class Palco;

/// The pages of a card's mark layer (`codigomarca`).
enum class Mark { plain = 1, king, dungeon, out };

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

    Card& mark(Mark mark);
    Card& badge(Status status);
    /// Shows a vote share, such as "58%", on the badge.
    Card& share(const std::string& porcentagem);

    void go(const Page& page) override;

private:
    void setUp() override;

    Palco& palco_;
    std::string nome_ = kNinguem;
};

}  // namespace vorlane
