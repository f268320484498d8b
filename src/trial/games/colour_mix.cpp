#include "trial/minigame.h"

namespace vorlane {

/// Feliz's trial: work out the secret recipe of five colours. A wrong one blows the mixture up.
class ColourMix : public Minigame {
    using Minigame::Minigame;

    struct Item {
        const char* name;
        int code;
        Point home;
    };

    void setUp() override {
        beginTrial({.limitepontos = 10});
        palco.random.sortear(mistureba);
        for (const Item& item : kItems) {
            Node& bottle = child(item.name).moveTo(item.home);
            makeDraggable(bottle);
            bottle.onRelease([this, &item] { drop(item); });
        }
        flask().onPage(1, [this] {
            flask().stop();
            showItems(true);
        });
        flask().onPage(kExplosion, [this] { showItems(false); });
        whileRunning([this] { misturar(); });
    }

    /// A bottle let go on the flask but short of its mouth is not left hanging there.
    void drop(const Item& item) {
        Node& bottle = child(item.name);
        keepInReach(bottle);
        if (!bottle.overlaps(child("bojo")) || bottle.overlaps(child("hit"))) return;
        sendHome(bottle, item.home);
        child("hit").animate("bump");
    }

    void misturar() {
        for (const Item& item : kItems) {
            Node& bottle = child(item.name);
            if (!bottle.overlaps(child("hit"))) continue;
            testarMistura(item.code);
            sendHome(bottle, item.home);
        }
    }

    void testarMistura(int ferramenta) {
        if (ferramenta != mistureba[poured]) {
            palco.effect(sounds::somexplosao);
            flask().play(kExplosion);
            poured = 0;
            return;
        }
        palco.effect(sounds::bop);
        flask().next();
        if (++poured < kRecipeLength) return;
        endEarly();
        score(30);
    }

    void showItems(bool visible) {
        for (const Item& item : kItems) child(item.name).setVisible(visible);
    }

    Clip& flask() const { return clip("experiencia"); }

    static constexpr Item kItems[] = {
        {"itemvermelho", 1, {244, 377}}, {"itemamarelo", 2, {353, 377}}, {"itemazul", 3, {473, 377}}};
    static constexpr int kRecipeLength = 5;
    static constexpr int kExplosion = 7;
    /// Shuffled, its first five colours are the recipe.
    std::vector<int> mistureba = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    int poured = 0;
};

template Maker make<ColourMix>;

}  // namespace vorlane
