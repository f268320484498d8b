/*
 * Sets the last options before play and saves them on the way to the next screen.
 */
#include "core/cast.h"
#include "core/view.h"

namespace vorlane {

/// The last screen before a season: its rule variant, and whether the king's trials are simulated.
class PreSeasonRules : public View {
    using View::View;

    enum Switch { locked = 1, off, on };

    void setUp() override {
        palco.modorei = 2;
        card("imagem").showMember(palco.jogador);
        setText("nome", shownName(palco.jogador));
        // The switch opens as off even if simulado is already 2; only a tap on it changes that
        // field.
        clip("opcao").go(palco.dsimulado == 2 || palco.diadofa > 1 ? off : locked);
        onTap("opcao.bt", [this] { toggleSimulation(); });
        onTap("btiniciar", [this] { iniciarojogo(); });
        if (palco.logado == 2) palco.overlay("meulogin").go("salvar");
    }

    void toggleSimulation() {
        Clip& opcao = clip("opcao");
        // A locked switch just shakes and leaves simulado as it was.
        if (opcao.isOn(locked)) return void(opcao.animate("shake"));
        palco.simulado = opcao.isOn(off) ? 2 : 1;
        opcao.go(palco.simulado == 2 ? on : off);
    }

    void iniciarojogo() {
        palco.salvar();
        // The public-opinion variant, modovoto 2, goes to the agent's screen.
        palco.show(palco.modovoto == 1 ? "vantagem" : "telaagente");
    }
};

template Maker make<PreSeasonRules>;

}  // namespace vorlane
