#include "core/family.h"
#include "votes/ballots.h"

namespace vorlane {
namespace {

/// The two ballots, which are also the pages of a cell's mark.
enum : int { kHonour = 1, kShame = 2 };

constexpr int kTicksPerCard = 15;

}  // namespace

/// The court honours or shames the jester. The outcome holds from the moment the screen opens; the ballots
/// are then turned one by one, and the backdrop `fundo` plays what follows for the jester.
class JesterTally : public View {
    using View::View;

    void setUp() override {
        clip("fundo").go(2);
        card("iconebobo").showMember(palco.bobo);
        removeName(palco.jogadores, palco.bobo);
        castBallots();
        if (voto_[kHonour] == voto_[kShame]) {
            ++voto_[palco.votodorei];
            showKingsSide();
        }
        honoured() ? honourJester() : shameJester();
        setText("vota1", voto_[kHonour]);
        setText("vota2", voto_[kShame]);

        after(kTicksPerCard, [this] { turnCard(); });
        onTap("btContinuar", [this] { sairv(); });
    }

    void castBallots() {
        cards_ = &openVoterColumns(palco, Grid::tally, palco.jogadores);
        for (int i = 0; i < cards_->count(); ++i) {
            const int ballot = ballotOf(palco.jogadores[i]);
            ++voto_[ballot];
            if (i == 0) palco.votodorei = ballot;
            cards_->cell(i).hide().clip("icone").go(ballot);
        }
    }

    int ballotOf(const std::string& voter) {
        int ballot = palco.random.draw(2);
        if (palco.ealiado(palco.bobo) && palco.ealiado(voter)) ballot = kHonour;
        if (palco.isPlayer(voter)) ballot = palco.votojogador;
        if (!palco.isPlayer(palco.bobo)) return ballot;
        if (isFriend(palco, voter)) {
            ballot = kHonour;
            ++palco.votoalianca;
        }
        return isFoe(palco, voter) ? kShame : ballot;
    }

    bool honoured() const { return voto_[kHonour] > voto_[kShame]; }

    void honourJester() { addMember(palco.jogadores, palco.bobo); }

    void shameJester() {
        if (!isSomeone(palco.bobo) || contains(dungeonSlots(palco, 2), palco.bobo)) return;
        palco.berlinda[++palco.ncala == 2 ? 2 : 1] = palco.bobo;
    }

    void turnCard() {
        palco.effect(sounds::bolha);
        if (exibir_ == cards_->count()) {
            child("contando").hide();
            child("btContinuar").show();
            return;
        }
        const int ballot = cards_->cell(exibir_++).show().clip("icone").page();
        setText("parcial" + std::to_string(ballot), ++turned_[ballot]).animate("bump");
        after(kTicksPerCard, [this] { turnCard(); });
    }

    void showKingsSide() { child("vot" + std::to_string(palco.votodorei)).show(); }

    void sairv() {
        if (palco.votoalianca > 19) palco.conquistar(10);
        if (++linkagem_ == 1) {
            CastGrid::close(palco, Grid::tally);
            clip("fundo").go(1);
            go(honoured() ? "honra" : "vergonha");
            if (turned_[kHonour] == turned_[kShame]) child("minerva").show();
            return showKingsSide();
        }
        // The player's own elimination earns these two without a toast.
        if (palco.conquista == 5 || palco.conquista == 11) palco.ativar();
        child("btContinuar").hide();
        clip("fundo").go(3);
    }

    Family<int, 2> voto_;    ///< The totals, with the king's casting vote.
    Family<int, 2> turned_;  ///< The ballots shown so far.
    CastGrid* cards_ = nullptr;
    int exibir_ = 0;
    int linkagem_ = 0;  ///< Presses of Continue.
};

template Maker make<JesterTally>;

}  // namespace vorlane
