#include "court/ceremony.h"
#include "court/court.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The secret trial that opens a season ("revelar"): it draws the executioner and the paladin, and shows the
/// player no role but their own.
class SecretTrial : public Ceremony {
    using Ceremony::Ceremony;

    void setUp() override {
        onPage(1, [this] { onTap("bt", [this] { go(3); }); });
        onPage(3, [this] { relogio = 9; });
        onPage(4, [this] { onTap("bt", [this] { openBallotBox(); }); });
        onPage(5, [this] {
            clip("simbolo").go(role());
            onTap("bt", [this] { next(); });
        });
        onPage(6, [this] { relogio = 8; });
        onPage(7, [this] {
            palco.etapa = Etapa::provaDoRei;
            closeCeremony(palco);
        });
    }

    void begin() override {
        palco.loop(sounds::musicasegredo);
        drawRoles();
        palco.salvar();
        // Only the close stores this line: a restart draws the roles afresh, and their own line with them.
        logReaction();
    }

    void drawRoles() {
        const bool promised = palco.carta == 8 || palco.mordomo == 2;
        Names segredinhos = palco.random.shuffled(palco.jogadores);
        if (promised) removeName(segredinhos, palco.jogador);
        palco.paladino = nameAt(segredinhos, 0);
        palco.carrasco = nameAt(segredinhos, 1);
        if (!promised) return;
        const bool paladin = palco.random.oneIn(2) && palco.mordomo != 2;
        (paladin ? palco.paladino : palco.carrasco) = palco.jogador;
    }

    /// The player's role, as the pages of the box and of the symbol are labelled.
    std::string role() const {
        return palco.isPlayer(palco.carrasco)   ? "carrasco"
               : palco.isPlayer(palco.paladino) ? "paladino"
                                                : "plebeu";
    }

    void logReaction() {
        if (role() == "plebeu") {
            judgeInPublic(palco, kLikedOnOne, "que é plebeu");
            return;
        }
        const std::string title = role() == "carrasco" ? "Carrasco" : "Paladino";
        judgeInPublic(palco, {.dislike = "Público não gostou que é " + title + " ",
                              .liking = "Público gostou que você é " + title,
                              .onOne = OnOne::likes});
    }

    void openBallotBox() {
        child("bt").hide();
        Clip& urna = clip("urna");
        urna.onPage(role() + "fim", [this] { next(); });
        urna.play(role());
    }
};

template Maker make<SecretTrial>;

}  // namespace vorlane
