#include "core/overlay.h"
#include "platform/assets.h"

namespace vorlane {

/// Celebrates the achievement just granted (`ativar_79`).
class Toast : public Overlay {
    using Overlay::Overlay;

    void setUp() override {
        // A trial in play leaves it no room: it is told once the trial has ended, whole.
        mustSpare = Spare::headings;
        holdsWhileWaiting = true;
        Overlay::setUp();
        onPage(2, [this] {
            arrive();
            celebrate();
        });
        // The applause goes with the sight of it, which may wait.
        onPage(3, [this] { palco.effect(sounds::palmas); });
        onPage(120, [this] { palco.conquista = 0; });
    }

    void celebrate() {
        palco.pontos += 25;
        // A grant can come in the middle of a stage, which must not reach the season's store half played.
        palco.salvarPerfil();
        const Element& achievement = texts("core/achievements").children.at(palco.conquista - 1);
        clip("balaoconquista").go(palco.conquista);
        child("balaoconquista.medalha").setDrawing("badges/" + std::to_string(palco.conquista));
        setText("balaoconquista.titulo", achievement["title"]);
    }
};

/// The ribbon on which a member likes or dislikes what the player did. Its two animations lie end to end.
class ReactionRibbon : public Overlay {
    using Overlay::Overlay;

    void setUp() override {
        // It is small enough to find room beside the controls, and the sound of it says enough over a
        // screen full of them.
        mustSpare = Spare::controls;
        Overlay::setUp();
        onPage("fim", [this] { go(1); });
        for (const char* run : {"curtiu", "naocurtiu"}) {
            onPage(run, [this] {
                arrive();
                palco.effect(sounds::bolha);
            });
        }
    }
};

template Maker make<ReactionRibbon>;
template Maker make<Toast>;

}  // namespace vorlane
