#include "core/view.h"
#include "platform/assets.h"

namespace vorlane {

/// Celebrates the achievement just granted (`ativar_79`).
class Toast : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] { stop(); });
        onPage(2, [this] { celebrate(); });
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
class ReactionRibbon : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] { stop(); });
        onPage("fim", [this] { go(1); });
        for (const char* run : {"curtiu", "naocurtiu"}) onPage(run, [this] { palco.effect(sounds::bolha); });
    }
};

template Maker make<ReactionRibbon>;
template Maker make<Toast>;

}  // namespace vorlane
