/*
 * Plays the poll that keeps two of four members. setUp draws only the largest share, which the
 * presenter announces before the outcome exists. At the reveal drawOutcome picks a row of
 * kOutcomes, resultadoSalvar deals the shares along it and settles who returns to palco.jogadores
 * and who is eliminated, and welcomeBack words the closing line from the names saved.
 */
#include "core/cast.h"
#include "core/navigation.h"
#include "platform/assets.h"
#include "platform/strings.h"
#include "season/season.h"
#include "votes/poll.h"

namespace vorlane {
namespace {

/// The four outcomes, each as the dungeon slots from the largest share down. The first two are saved.
constexpr int kOutcomes[4][4] = {{1, 2, 3, 4}, {3, 1, 2, 4}, {1, 4, 2, 3}, {3, 4, 2, 1}};
constexpr std::size_t kSaved = 2;

}  // namespace

/// The public saves two of the four in the dungeon, and the others leave. The outcome is drawn at the reveal.
class SalvationPoll : public DungeonPoll {
    using DungeonPoll::DungeonPoll;
    using enum Relation;

    void setUp() override {
        open(4, {player, ally, rival, romance}, "VOTE PARA SALVAR");
        // Gives 46 to 95, which keeps this share above the three that resultadoSalvar derives from
        // the rest.
        per1_ = 45 + palco.random.draw(50);
        announce(per1_, "SALVOU");
        onTap("btContinuar", [this] { avancac2(); });
    }

    void reveal() override {
        const Names saved = resultadoSalvar();
        if (palco.inGame()) queueTalk(palco);
        palco.mutar();
        conclude(welcomeBack(saved));
        terminarcala2();
    }

    /// Returns the saved, in slot order.
    Names resultadoSalvar() {
        const double voter = (100 - per1_) / 4;
        const double voterzinho = voter / 4;
        const double pattern = palco.random.oneIn(2) ? 2 : 1;
        // Either pattern keeps the shares falling, to match the order of a kOutcomes row: with
        // per1_ at 60, pattern 2 gives 60, 20, 7.5 and 5.
        const double shares[] = {per1_, pattern * voter, 3 * voterzinho, pattern * voterzinho};

        Names ranking;
        for (int slot : kOutcomes[drawOutcome() - 1]) addMember(ranking, nameAt(slots(), slot - 1));
        Names leaving;
        for (std::size_t i = 0; i < ranking.size(); ++i) {
            PollCard& nominee = cardOf(ranking[i]);
            nominee.showResult(shares[i], palco.opublico, i < kSaved ? "fica" : "sai");
            if (i < kSaved) continue;
            nominee.mark(Mark::out);
            leaving.push_back(ranking[i]);
        }

        // Outcome 2 ranks the slots 3, 1, 2, 4, so 2 and 4 leave, and slot 1 comes before slot 3
        // here despite its smaller share.
        const Names saved = without(occupants(slots()), leaving);
        palco.ganhou = nameAt(saved, 0);
        palco.ganhou2 = nameAt(saved, 1);
        for (const std::string& name : saved) addMember(palco.jogadores, name);
        for (const std::string& name : leaving) eliminar(palco, name);
        return saved;
    }

    // The protection replaces the draw, and the campaign replaces both. The campaign is taken even
    // when the player is not nominated.
    int drawOutcome() {
        int es = palco.random.draw(4);
        const bool playerNominated = contains(occupants(slots()), palco.jogador);
        if (playerNominated && salvarjogador()) es = outcomeSaving(palco.jogador);
        if (const std::string favourite = takeCampaign(); isSomeone(favourite)) {
            es = outcomeSaving(favourite);
            if (playerNominated) palco.conquistar(29);
            countCampaign();
        }
        return es;
    }

    // Must agree with kOutcomes: row 1 saves slots 1 and 2, rows 2 and 4 save slot 3, and row 4
    // saves slot 4.
    int outcomeSaving(const std::string& name) {
        switch (placeOf(slots(), name) + 1) {
            case 3: return palco.random.oneIn(2) ? 2 : 4;
            case 4: return 4;
            default: return 1;
        }
    }

    std::string welcomeBack(const Names& saved) {
        if (saved.empty()) return farewell(palco, kNinguem);
        const int drawn = palco.random.draw(7);
        // A single name takes phrase 2 even in week 15; phrase 8 is kept for that week, as drawn
        // covers only 1 to 7.
        const int nufrase = saved.size() == 1 ? 2 : palco.semana == 15 ? 8 : drawn;  // Only 2 suits one name.
        return replaced(textLines("votes/welcomes").at(nufrase - 1), "{nomes}",
                        join(shownNames(saved), " e "));
    }

    void terminarcala2() {
        palco.berlinda[4] = kNinguem;
        leaveDungeon(palco);
        palco.salvar();
    }

    void avancac2() { showInSilence(palco, palco.ironde); }

    double per1_ = 0;  ///< The largest share.
};

template Maker make<SalvationPoll>;

}  // namespace vorlane
