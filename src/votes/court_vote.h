#pragma once

#include "votes/ballots.h"

namespace vorlane {

/// The dungeon vote of court mode, in which the cast eliminates or saves a nominee. The screen casts and
/// shows the ballots; its panel `resultadocorte` asks the player, breaks a tie and carries out the result.
class CourtVote : public View {
public:
    using View::View;

    /// True in a vote to save, false in a vote to eliminate.
    bool saves() const { return palco.c_tipo == 2; }
    /// The two or three dungeon slots voted on.
    const Names& slots() const { return slots_; }
    /// The nominees with the most ballots, in slot order.
    const Names& leaders() const { return leaders_; }
    /// The king's own ballot; "Ninguém" when the king cast none.
    const std::string& c_escolha() const { return c_escolha_; }

    /// Casts every ballot, with `meuvoto` as the player's, and starts the reveal.
    void votacaoCorte(const std::string& meuvoto);
    /// Shows one slot's count.
    void showCount(int slot);
    /// Ends the reveal, and offers the report and Continue.
    void showOutcome();

    std::string c_maisvotado = kNinguem;  ///< The nominee whom the count or the tie-break chose.

private:
    void setUp() override;
    std::string computerBallot(const std::string& voter) const;
    void vervotacao_corte();
    void xxis2();
    void irc0();

    Names slots_;
    Names leaders_;
    std::vector<Ballot> ballots_;
    std::string c_escolha_ = kNinguem;
};

}  // namespace vorlane
