#include "core/overlay.h"
#include "platform/assets.h"

namespace vorlane {

/// Celebrates the achievement just granted (`ativar_79`).
class Toast : public Overlay {
    using Overlay::Overlay;

    void setUp() override {
        Overlay::setUp();
        onPage(2, [this] {
            arrive();
            celebrate();
        });
        onPage(120, [this] { palco.conquista = 0; });
    }

    void celebrate() {
        palco.effect(sounds::palmas);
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
        sparesControls = true;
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
