// The experience page, where waiting points become experience and experience becomes stars.

#include "core/widgets.h"
#include "social/profile_card.h"

namespace vorlane {

void ProfileCard::bankExperience() {
    constexpr int kPerStar = 500;
    const int earned = std::exchange(palco.pontos, 0);
    palco.xp += earned;
    setText("ganho", "+" + std::to_string(earned) + " XP");
    setText("xptexto", std::to_string(palco.xp) + "/" + std::to_string(kPerStar));
    get<Meter>("barra").fill(static_cast<double>(palco.xp) / kPerStar);

    // One star a showing: what is left over waits for the next.
    const bool star = palco.xp >= kPerStar;
    if (star) {
        ++palco.estrela;
        palco.xp -= kPerStar;
        palco.salvar();
        if (palco.logado == 2) palco.overlay("meulogin").go("salvar");
    }
    child("ganhou").setVisible(star);
    child("festa").setVisible(star);
    setText("falta", "PRÓXIMA ESTRELA EM " + std::to_string(kPerStar - palco.xp) + " XP").setVisible(!star);
    setText("estrelatexto", palco.estrela);
    setText("rubitexto", palco.rubi);
    relogio = 10;
    soundWhenSeen(sounds::vitoriaestrela);
    if (palco.estrela > 1) palco.conquistar(16);
    onTap("btfechar", [this] { fecha(); });
}

}  // namespace vorlane
