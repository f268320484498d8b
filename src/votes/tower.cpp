/*
 * Runs the open vote from the player's ballot to a nominee. setUp creates the OpenVote that the
 * other steps read. From then on control passes to and fro: the buttons here send the pop-up to
 * its next page, and the pop-up's pages call back to open the ballot, count, and show the king's
 * pick. A single leader is nominated at once, while a tie waits for the pop-up to call nominate.
 */
#include "votes/tower.h"

#include "core/cast.h"
#include "season/public_reaction.h"

namespace vorlane {
namespace {

// TowerPresenter stops itself on this page, so the pop-up holds still behind the report. The two
// numbers must stay equal.
constexpr int kStillPage = 123;

}  // namespace

void Tower::setUp() {
    vote_.emplace(palco);
    palco.mutar();
    palco.loop(sounds::musicabobo);

    // Without a ballot of the player's the pop-up starts at the result, and escolhajo_ stays
    // kNinguem when votoAberto counts it.
    const bool playerVotes = palco.inGame() && !palco.isPlayer(palco.rei) && !vote_->votaveis.empty();
    clip("apresentador").play(playerVotes ? "jogador" : "resultado");
    onTap("btnContinuar", [this] { verre(); });
    onTap("btnContinuar2", [this] { verre2(); });
    onTap("btver", [this] { vervotacao(); });
    onTap("btxis", [this] { xxis(); });
}

void Tower::abrirVotos() {
    CastGrid::open(palco, Grid::ballot, vote_->votaveis, [this](const std::string& name) { limparv(name); });
}

// Only keeps the choice; votoAberto counts it once the pop-up reaches page 242.
void Tower::limparv(const std::string& name) {
    escolhajo_ = name;
    clip("apresentador").play("resultado");
    judgeInPublic(palco, kDislikedOnOne, "que você votou em " + name);
}

void Tower::votoAberto() {
    vote_->count(escolhajo_);
    if (vote_->leaders.size() == 1) nominate(vote_->leaders[0]);
    showResult(vote_->leaders, resultLine());
}

std::string Tower::resultLine() const {
    const Names taber = shownNames(vote_->leaders);
    const std::string votes = std::to_string(vote_->topTally) + " votos";
    switch (taber.size()) {
        case 0: return "Não sobrou ninguém para receber votos";
        case 1: return taber[0] + " recebeu " + votes;
        case 2: return taber[0] + " empatou com " + taber[1] + ", com " + votes;
        default: return taber[0] + ", " + taber[1] + " e " + taber[2] + " tiveram " + votes;
    }
}

void Tower::nominate(const std::string& name) {
    palco.berlinda[2] = nominee_ = name;
    removeName(palco.jogadores, name);
}

// Needs nominate to have run, as it reads nominee_. The added ballot puts the king's vote into the
// report too.
void Tower::showKingsPick() {
    vote_->ballots.push_back({palco.rei, nominee_});
    showResult({nominee_}, shownName(palco.rei) + " votou em " + shownName(nominee_));
}

void Tower::showResult(const Names& names, const std::string& line) {
    using enum Relation;
    // Decides which way Continue leads: two or more names go to verre2 and the tie-break, one or
    // none to verre. After the king's pick this runs again with one name.
    const bool tied = names.size() > 1;
    child("icone1").hide();  // So that it makes its entrance again after a tie.
    showInRow(*this, "icone", names, {ally, player, romance, rival});
    if (!names.empty()) clip("veredito").go(tied ? "empate" : "indicado");
    setText("texto", line);
    child(tied ? "btnContinuar2" : "btnContinuar").show();
    child("btver").setVisible(!palco.inGame() || palco.dver == 2 || palco.diadofa > 1);
}

void Tower::hideButtons() {
    for (const char* button : {"btnContinuar", "btnContinuar2", "btver"}) child(button).hide();
}

void Tower::verre() {
    hideButtons();
    ++palco.etapa;
    // The first nominee raises ncala from 0 to 1 and moves to berlinda[1]; the second raises it to
    // 2 and stays in berlinda[2]. Without a nominee ncala is left alone.
    if (isSomeone(nominee_) && ++palco.ncala < 2) {
        palco.berlinda[1] = nominee_;
        palco.berlinda[2] = kNinguem;
    }
    palco.salvar();
    clip("apresentador").go("berlinda");
}

void Tower::verre2() {
    hideButtons();
    clip("apresentador").play("empate");
}

void Tower::vervotacao() {
    clip("apresentador").go(kStillPage);
    child("btxis").show();
    openReport(palco, Grid::report, vote_->ballots);
}

// Page 1 stops the pop-up again, where it stood before the report was opened.
void Tower::xxis() {
    CastGrid::close(palco, Grid::report);
    child("btxis").hide();
    clip("apresentador").go(1);
}

template Maker make<Tower>;

}  // namespace vorlane
