#include "core/view.h"

namespace vorlane {

/// The panel `abrirfestival`, which tells how many weekly videos a challenge still asks for. No challenge is
/// running, so nothing opens it.
class VideoChallenge : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] {
            setText("texto", "Faça " + std::to_string(palco.nubriskinho) + " vídeos semanais");
            onTap("btfechar", [this] { go(1); });
        });
    }
};

template Maker make<VideoChallenge>;

}  // namespace vorlane
