/*
 * Plays out the vote that sends one member home. setUp settles ranking_ and shares_ before it
 * calls announce, which needs the largest share; reveal later shows both lists card by card and
 * carries the elimination out. The two lists run in the same order, with the loser at index 0.
 */
#include "core/navigation.h"
#include "season/season.h"
#include "votes/poll.h"

namespace vorlane {

/// The public eliminates one of the two or three in the dungeon. The outcome is drawn as the screen opens.
class PublicPoll : public DungeonPoll {
    using DungeonPoll::DungeonPoll;
    using enum Relation;

    void setUp() override {
        palco.amaldicoado = kNinguem;
        palco.ironde.clear();
        open(palco.ncala > 2 ? 3 : 2, {player, romance, ally, rival}, "VOTE PARA ELIMINAR");
        resultadoPublico();
        announce(shares_[0], "ELIMINOU");
        onTap("btContinuar", [this] { avancac(); });
    }

    // Settles the loser in three steps, of which the later override the earlier: a plain draw, the
    // player's protection, then the fan campaign.
    void resultadoPublico() {
        ranking_ = occupants(slots());
        const int count = static_cast<int>(ranking_.size());
        shares_ = drawShares(palco.random, count);
        int loser = count > 1 ? palco.random.draw(count) - 1 : 0;
        // Index 0 becomes 1 and 1 becomes 0, while 2 gives way to a draw between 0 and 1.
        if (count > 1 && salvarjogador() && palco.isPlayer(ranking_[loser]))
            loser = loser == 2 ? palco.random.draw(2) - 1 : 1 - loser;
        if (const std::string target = takeCampaign(); isSomeone(target)) {
            loser = placeOf(ranking_, target);
            countCampaign();
        }
        // Puts the loser beside shares_[0]: A, B, C with loser 2 becomes C, B, A.
        if (loser > 0) std::swap(ranking_[0], ranking_[loser]);
        palco.perdeu = nameAt(ranking_, 0);
        palco.ganhou = nameAt(ranking_, 1);
        palco.ganhou2 = nameAt(ranking_, 2);
    }

    void reveal() override {
        palco.mutar();
        if (palco.modovoto == 1 && palco.inGame()) queueTalk(palco);
        for (std::size_t i = 0; i < ranking_.size(); ++i) {
            PollCard& nominee = cardOf(ranking_[i]);
            nominee.showResult(shares_[i], palco.opublico, i == 0 ? "sai" : "fica");
            if (i == 0) nominee.mark(Mark::out);
        }
        conclude(farewell(palco, palco.perdeu));
        terminarcala();
    }

    void terminarcala() {
        eliminar(palco, palco.perdeu);
        addMember(palco.jogadores, palco.ganhou);
        addMember(palco.jogadores, palco.ganhou2);
        finalizarCorte(palco);
    }

    // Up to week 13 an elimination leads to amaldicao; otherwise the game moves on to
    // palco.ironde.
    void avancac() {
        if (palco.semana < 14 && isSomeone(palco.perdeu)) {
            palco.temmaldicao = 2;
            return palco.show("amaldicao");
        }
        showInSilence(palco, palco.ironde);
    }

    Names ranking_;  ///< The loser, then the survivors.
    std::vector<double> shares_;
};

template Maker make<PublicPoll>;

}  // namespace vorlane
