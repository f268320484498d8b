#include "core/navigation.h"
#include "core/view.h"

namespace vorlane {

/// The links to the game's and its maker's social accounts.
class UniverseScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btjogar", [this] { voltaaomenu(palco); });
        onTap("btOpcoes", [this] { palco.show("opcoes"); });
        onTap("bthistoria", [this] { irparahistoria(palco); });
        linkButton("instagrambt", "game_photos");
        linkButton("instagrambt2", "maker_photos");
        linkButton("btyoutube", "maker_channel");
    }
};

template Maker make<UniverseScreen>;

}  // namespace vorlane
