#pragma once

#include <optional>

#include "votes/open_vote.h"

namespace vorlane {

/// The tower of decision, where the court votes one more member into the dungeon. The screen shows the
/// result and the report; its pop-up `apresentador` plays all that lies between.
class Tower : public View {
public:
    using View::View;

    const OpenVote& vote() const { return *vote_; }
    /// Opens the player's ballot.
    void abrirVotos();
    /// Counts, and shows the nominee or the tie.
    void votoAberto();
    /// Takes a member out of the court, on the way to the dungeon.
    void nominate(const std::string& name);
    /// Shows the nominee as the king's choice among the tied.
    void showKingsPick();

private:
    void setUp() override;
    void limparv(const std::string& name);
    void showResult(const Names& names, const std::string& line);
    std::string resultLine() const;
    void hideButtons();
    void verre();
    void verre2();
    void vervotacao();
    void xxis();

    std::optional<OpenVote> vote_;
    std::string escolhajo_ = kNinguem;
    std::string nominee_ = kNinguem;
};

}  // namespace vorlane
