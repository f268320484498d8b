#include "platform/assets.h"
#include "trial/minigame.h"

namespace vorlane {

/// Clayton's trial: the song goes round and round, and each of its six notes pays once if tapped in time.
class Karaoke : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 14});
        onTap("fundo", [this] { showMiss(); });
        const Names verses = textLines("trial/karaoke");
        int verse = 0;
        for (int cue : {18, 47, 73, 99, 126, 157})
            clip("karaoke").onPage(cue, [this, words = nameAt(verses, verse++)] { presentNote(words); });
    }

    void onStart() override { clip("karaoke").play(2); }

    void presentNote(const std::string& words) {
        setText("letra", words).animate("arrive");
        onTap("karaoke.bt", [this] { lala(); });
    }

    void lala() {
        score(1, {}, sounds::somla);
        clip("personagem").replay(2);
        child("karaoke.bt").hide();
    }
};

template Maker make<Karaoke>;

}  // namespace vorlane
