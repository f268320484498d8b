#include "trial/minigame.h"

namespace vorlane {

/// Captcha's trial: type the five letters of each picture on a pad of three keys.
class CaptchaCodes : public Minigame {
    using Minigame::Minigame;

    void setUp() override {
        beginTrial({.limitepontos = 10, .reigningKingStep = true});
        for (const std::string letter : {"a", "b", "d"})
            onTap("bt" + letter, [this, letter] { botao(letter); });
        newPicture();
    }

    void botao(const std::string& letter) {
        palco.effect(sounds::bop);
        cap += letter;
        if (cap.size() == kLetters) checarcaptcha();
        setText("rep", cap);
    }

    void checarcaptcha() {
        // Each picture's page is labelled with the code that it shows.
        const bool right = clip("imagem").isOn(cap);
        const Point field = child("rep").position();
        right ? score(1, field) : showMiss(field);
        clip(right ? "humano" : "robo").replay(2);
        cap.clear();
        newPicture();
    }

    void newPicture() {
        clip("imagem").go(palco.random.draw(6));
        child("imagem").animate("flip");
    }

    static constexpr std::size_t kLetters = 5;
    std::string cap;  ///< The letters typed so far.
};

template Maker make<CaptchaCodes>;

}  // namespace vorlane
