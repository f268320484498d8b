/*
 * Turns the trial's score into a ranking and applies what follows from it: titles, dungeon,
 * rubies, followers and public opinion. The ranking lives in palco.concorrentes, which later steps
 * and the results board read, while palco.jogadores holds who goes on in the game. Set-up runs in
 * a fixed order, since winners, reward and reactions need the new king and places. A cursed member
 * who sat out returns only when the player leaves through sairr.
 */
#include <algorithm>

#include "core/cast_grid.h"
#include "core/view.h"
#include "season/public_reaction.h"
#include "season/season.h"

namespace vorlane {

/// The result of the king's trial: it ranks the cast, names the king and the counsellor, and pays the player.
/// It saves nothing; the crowning that follows does.
class TrialResult : public View {
    using View::View;

    static constexpr int kSuspiciousScore = 300;
    static constexpr int kImpossibleScore = 302;

    void setUp() override {
        palco.jingle(sounds::entrada);
        // Must run before the next two lines, which reset the poderativado and derroto that the
        // ranking reads.
        rank();
        palco.poderativado = 0;
        palco.derroto = 1;
        resultadoProva();
        showWinners();
        if (palco.isPlayer(palco.rei)) rewardCrown();
        if (palco.inGame()) publicReacts();
        onTap("btResultado", [this] { verresults(); });
        onTap("btContinuar", [this] { sairr(); });
    }

    /// The order is random, but for the player, who can be fixed first or last.
    void rank() {
        // The reference is to concorrentes, so removing and shuffling names here leaves jogadores
        // as it was.
        Names& ranking = palco.concorrentes = palco.jogadores;
        cursedSatOut_ = palco.temmaldicao == 2 && contains(ranking, palco.amaldicoado);
        if (cursedSatOut_) removeName(ranking, palco.amaldicoado);
        palco.random.sortear(ranking);
        // A player who sat out under the curse has no place to fix.
        if (!contains(ranking, palco.jogador)) return;

        const bool playedCard = palco.carta == 1 && palco.usoucarta;
        // Falling short of the goal counts only with simulado at 1, in the game and with
        // poderativado below 2.
        const bool missed = palco.pontos < palco.limitepontos && palco.simulado == 1 && palco.inGame() &&
                            palco.poderativado < 2;
        // First place is tested before last, so a played card also outweighs a missed goal or a
        // derroto of 2. The card is used up by it.
        if (playedCard || palco.jogador == "Android") {
            removeName(ranking, palco.jogador);
            ranking.insert(ranking.begin(), palco.jogador);
            if (playedCard) palco.carta = 0;
        } else if (palco.derroto == 2 || missed || palco.pontos > kImpossibleScore) {
            removeName(ranking, palco.jogador);
            ranking.push_back(palco.jogador);
            // The notice goes only to a player already put last. A score of 301 that met the goal,
            // with nothing else against it, keeps its random place and brings no notice; 303
            // brings both last place and the notice.
            if (palco.pontos > kSuspiciousScore) palco.notificar("trapaca");
            whyLast_ = palco.derroto == 2 ? "Coisa do destino! "
                       : missed           ? "Faltou bater a meta! "
                                          : "Pontos demais para ser verdade! ";
        }
    }

    void resultadoProva() {
        const Names& ranking = palco.concorrentes;
        if (!palco.provas.empty()) palco.provas.erase(palco.provas.begin());
        palco.rei = nameAt(ranking, 0);
        palco.conselheiro = nameAt(ranking, 1);
        // This also drops a cursed member who sat out, until sairr puts them back.
        palco.jogadores = ranking;
        if (lastGoesToDungeon() && ranking.size() > 1) {
            palco.berlinda[1] = ranking.back();
            // The last one leaves the players but stays in concorrentes, so their place still
            // counts for the rubies and the board. With a single name nobody is sent, which keeps
            // the king in the game.
            palco.jogadores.pop_back();
        } else if (palco.semana == 15) {
            // The king is at index 0, so slots 1 to 4 take the second to the fifth, the counsellor
            // among them.
            for (int slot = 1; slot <= 4; ++slot) palco.berlinda[slot] = nameAt(ranking, slot);
            palco.ncala = static_cast<int>(nominees(palco).size());
        }
        // Places count from 0: the winner gets 20 rubies and the third 18. The summary in
        // showWinners uses the same sum, so change both together.
        if (const auto place = playerPlace(); place && palco.inGame()) palco.rubi += 20 - *place;
    }

    bool lastGoesToDungeon() const { return palco.semana == 13 || palco.semana == 14; }

    /// Counted from 0.
    std::optional<int> playerPlace() const {
        const auto found = std::ranges::find(palco.concorrentes, palco.jogador);
        if (found == palco.concorrentes.end()) return std::nullopt;
        return static_cast<int>(found - palco.concorrentes.begin());
    }

    void showWinners() {
        using enum Relation;
        card("icone").showMember(palco.rei, {ally, romance, player});
        card("icone2").showMember(lastGoesToDungeon() ? palco.berlinda[1] : palco.conselheiro,
                                  {romance, ally, player});
        card("icone").mark(Mark::king);
        if (lastGoesToDungeon()) card("icone2").mark(Mark::dungeon);
        clip("boboi").go(lastGoesToDungeon() ? 2 : 3);
        // In this week only the king is shown, so the second card goes and the king's parts move
        // to the middle.
        if (palco.semana == 15) {
            for (const char* second : {"icone2", "boboi"}) child(second).hide();
            for (const char* first : {"icone", "reii", "brilho"}) child(first).setX(kStageRect.centre().x);
        }
        const auto place = playerPlace();
        setText("resumo", place ? whyLast_ + "Você ficou em " + std::to_string(*place + 1) +
                                      "º lugar e ganhou " + rubies(20 - *place) + "."
                                : "Você não disputou esta prova.");
    }

    static std::string rubies(int count) { return std::to_string(count) + (count == 1 ? " rubi" : " rubis"); }

    void rewardCrown() {
        child("confete").show();
        palco.seguidores += 10000;
        palco.conquistar(6);
        // Both counts go up before they are tested, so these start at a sequencia of 3 and a
        // coroado of 50.
        if (++palco.sequencia > 2) palco.conquistar(7);
        if (++palco.coroado > 49) palco.conquistar(8);
    }

    void publicReacts() {
        const char* kind = "parabens";
        if (palco.isPlayer(palco.rei)) {
            react("Público não gostou da sua vitória na Prova do Rei",
                  "Público gostou da sua vitória na Prova do Rei");
        } else {
            const bool liked = react("Público não gostou que você não ganhou a Prova do Rei",
                                     "Público gostou que você não ganhou na Prova do Rei");
            kind = liked ? "odiouaprova" : "amouaprova";
        }
        // This is a second judgement on top of the first, and its message replaces the one chosen
        // above.
        if (palco.isPlayer(palco.berlinda[1])) {
            react("Público não gostou que você caiu no cababouço",
                  "Público gostou que você caiu no calabouço");
            kind = "pesames";
        }
        // The sender is drawn from the ranking, leaving out the player and whoever is in slot 1.
        palco.notificar(kind,
                        palco.random.pick(without(palco.concorrentes, {palco.jogador, palco.berlinda[1]})));
    }

    bool react(const char* disliked, const char* liked) {
        return judgeInPublic(palco, {.dislike = disliked, .liking = liked, .movesOpinion = true});
    }

    void verresults() {
        clip("alerta").go("resultado");
        CastGrid& board = CastGrid::open(palco, Grid::ranking, palco.concorrentes);
        for (int i = 0; i < board.count(); ++i) board.cell(i).child("numero").setText(i + 1);
        // The winner gains 100 followers and the third 98, but the last on the board gains none.
        if (const auto place = playerPlace(); place && *place < board.count() - 1)
            palco.seguidores += 100 - *place;
    }

    void sairr() {
        palco.mutar();
        if (palco.temmaldicao == 2) {
            palco.temmaldicao = 1;
            // Must come before the name is cleared below, and relies on resultadoProva having
            // already rebuilt jogadores.
            if (cursedSatOut_) addMember(palco.jogadores, palco.amaldicoado);
            palco.amaldicoado = kNinguem;
        }
        if (palco.fuiberlinda > 19) palco.conquistar(12);
        clip("alerta").go(2);
    }

    bool cursedSatOut_ = false;  ///< A cursed member still in the game was left out of the ranking.
    std::string whyLast_;        ///< What the summary says first, to a player who was put in last place.
};

template Maker make<TrialResult>;

}  // namespace vorlane
