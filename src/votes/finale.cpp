/*
 * Settles the whole final while the screen is being set up. The order there matters: the audience
 * is drawn before crown turns shares into votes, the cards are seated before crown looks them up
 * by name, and the save comes after the rewards and the change of stage so that it includes them.
 * What remains for later is the celebration and the way to the credits.
 */
#include "core/cast.h"
#include "season/season.h"
#include "season/stages.h"
#include "votes/poll.h"

namespace vorlane {

/// The season's last poll. The champion is drawn, rewarded and saved as the screen opens, behind the message
/// board; the celebration starts when the board is gone.
class FinalePoll : public PollScreen {
    using PollScreen::PollScreen;

    void setUp() override {
        // `finalista` counts from 1 and `jogadores` from 0; members after the third are left out.
        for (int k = 1; k <= 3; ++k) palco.finalista[k] = nameAt(palco.jogadores, k - 1);
        clip("f1").play(30);
        clip("f2").play(45);
        drawAudience(palco);
        clip("msg").go(palco.inGame() || palco.jogadores.empty() ? 11 : 10);
        // First true at the hundredth game.
        if (++palco.jogos > 99) palco.conquistar(1);
        palco.nivel = 1;

        seat({palco.finalista.begin(), palco.finalista.end()});
        // crown draws a winner and reads the first name, so it needs at least one finalist.
        if (const Names finalists = occupants(slots()); !finalists.empty()) crown(finalists);
        bankRubies(palco);
        palco.etapa = Etapa::fim;
        palco.salvar();

        onTap("btcontinuar", [this] { ircred(); });
        onTick([this] {
            if (clip("msg").page() == 1) clip("festa").go(2);
        });
    }

    void crown(Names ranking) {
        const int count = static_cast<int>(ranking.size());
        int ganhador = palco.random.draw(count) - 1;
        const bool playerIsFinalist = contains(ranking, palco.jogador);
        // The card overrides the draw, but only for a player who reached the final.
        if (palco.carta == 5 && playerIsFinalist) ganhador = placeOf(ranking, palco.jogador);
        // The winner moves to the front because the first share is the largest. If the third of A,
        // B and C wins, the order becomes C, B, A; the cards stay put, being found by name, and
        // `ganhador` still holds 2, which lights page 3.
        std::swap(ranking[0], ranking[ganhador]);
        const std::string& champion = ranking[0];

        const std::vector<double> shares = drawShares(palco.random, count);
        for (int i = 0; i < count; ++i) {
            PollCard& finalist = cardOf(ranking[i]);
            finalist.showResult(shares[i], palco.opublico, i == 0 ? "vence" : "perde");
            finalist.mark(i == 0 ? Mark::king : Mark::out);
        }
        clip("luz").go(ganhador + 1);
        child("luz").setX(cardOf(champion).x());
        setText("vototexto", shownName(champion) + " É VORLANE!");

        if (playerIsFinalist && !palco.isPlayer(champion)) palco.conquistar(4);
        if (palco.isPlayer(champion) && palco.inGame()) rewardPlayer();
    }

    void rewardPlayer() {
        palco.cache += 1000;
        if (++palco.meuvitoria > 9) palco.conquistar(2);
        palco.conquistar(3);
        setText("legenda", "A coroa é sua, e com ela 1000 de cachê!");
    }

    void ircred() { palco.show("creditos"); }
};

template Maker make<FinalePoll>;

}  // namespace vorlane
