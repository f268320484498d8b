#include <algorithm>

#include "core/navigation.h"
#include "core/view.h"
#include "story/script.h"

namespace vorlane {

/// The story mode's home: the map at the next episode, the reset, and the ways back.
class StoryMenu : public View {
    using View::View;

    void setUp() override {
        palco.keepMusic(sounds::musicamenu);
        onTap("btuniverso", [this] { palco.show("universo"); });
        onTap("btOpcoes", [this] { palco.show("opcoes"); });
        onTap("btjogar", [this] { voltaaomenu(palco); });
        onTap("btapagar", [this] { clip("avisoapagar").go(2); }).setVisible(palco.hepisodio > 1);
        clip("telahi").go(std::clamp(palco.hepisodio, 1, kEpisodes + 1));
    }
};

template Maker make<StoryMenu>;

}  // namespace vorlane
