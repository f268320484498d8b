#include "core/view.h"
#include "story/script.h"

namespace vorlane {

/// The road up to the castle (`modohistoria2_742`). Page N offers episode N and no other; the page after the
/// last episode is the finished story.
class EpisodeMap : public View {
    using View::View;

    void setUp() override {
        onPages(1, kEpisodes, [this] {
            atualizar();
            offer(page());
        });
    }

    void atualizar() {
        setText("textocombate", palco.hcombate);
        setText("textoemocao", palco.hemocao);
        setText("textoplanta", palco.hplanta);
    }

    void offer(int episode) {
        const std::string number = std::to_string(episode);
        const Action begin = [this, number] { palco.show("episodio" + number); };
        setText("proximo", number + ". " + Script::of(episode).title);
        onTap("bt" + number, begin);
        onTap("parada", begin);
    }
};

template Maker make<EpisodeMap>;

}  // namespace vorlane
