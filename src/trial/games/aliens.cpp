#include "trial/minigame.h"

namespace vorlane {

/// Monique's trial: find the alien among the other green things on the farm.
class AlienHunt : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 18});
        onTap("fundo", [this] { showMiss(); });
        clip("tabela").onPages(1, kPictures, [this] { onTap("tabela.toque", [this] { tocap(); }); });
    }

    void tocap() {
        score();
        playAt("abducao", child("tabela.toque").bounds().centre());
        trocarAlien();
    }

    void trocarAlien() { clip("tabela").go(palco.random.draw(kPictures)); }

    static constexpr int kPictures = 15;
};

template Maker make<AlienHunt>;

}  // namespace vorlane
