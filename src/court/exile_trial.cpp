#include <algorithm>

#include "core/cast.h"
#include "court/ceremony.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The exile trial ("provadoexilio"): each of eight buttons hides an exile. The exiles press them in turn,
/// knocking out whoever is behind, and the last one left returns to the game.
class ExileTrial : public Ceremony {
    using Ceremony::Ceremony;

    static constexpr int kButtons = 8;
    static constexpr int kTurn = 2;
    static constexpr int kComputerPress = 3;
    static constexpr int kPlayerPress = 9;

    void setUp() override {
        onPage(1, [this] { onTap("bt", [this] { next(); }); });
        onPage(kTurn, [this] { startTurn(); });
        onPage(kComputerPress, [this] {
            relogio = 6;
            if (eliminarexilado(nameAt(sorteioexilio, 0))) passTurn();
        });
        onPage("jogando", [this] { beside("statusexilio").setText("ESCOLHA UM BOTÃO"); });
        onPage(kPlayerPress, [this] {
            relogio = 6;
            passTurn();
        });
        for (int press : {kComputerPress, kPlayerPress}) onPage(press + 1, [this] { go(kTurn); });
        // The countdown here is the one that the last press left: 6 seconds for a computer, 2 for the player.
        onPage("venceu", [this] {
            palco.mutar();
            palco.effect(sounds::vitoria);
            present("personagem", "texto1", proximavez());
        });
        onPage(7, [this] { bringBack(); });
    }

    void begin() override {
        palco.loop(sounds::musicabobo);
        if (std::ssize(palco.exilio) > kButtons) palco.exilio.resize(kButtons);
        jogadoresbotao = palco.random.shuffled(palco.exilio);
        exiladoescolhido = palco.random.shuffled(palco.exilio);
        sorteioexilio = palco.random.shuffled(palco.exilio);
        for (int k = 1; k <= kButtons; ++k) {
            const std::string exi = nameAt(exiladoescolhido, k - 1);
            icone(k).showMember(exi).hide();
            botao(k).onTap([this, exi] { press(exi); }).setVisible(isSomeone(exi));
        }
        icone(0).showMember(proximavez());
    }

    std::string proximavez() const { return nameAt(jogadoresbotao, 0); }
    Node& botao(int number) const { return beside("botao" + std::to_string(number)); }
    Card& icone(int number) const { return holder().get<Card>("icone" + std::to_string(number)); }

    void startTurn() {
        relogio = 2;
        if (jogadoresbotao.size() < 2) return go("venceu");
        icone(0).showMember(proximavez()).animate("bump");
        beside("statusexilio").setText(shownName(proximavez()) + " vai apertar um botão...");
        if (palco.isPlayer(proximavez())) go("jogando");
    }

    void press(const std::string& exi) {
        if (isOn("jogando") && eliminarexilado(exi)) go(kPlayerPress);
    }

    /// Knocks an exile out. Returns whether the trial goes on.
    bool eliminarexilado(const std::string& name) {
        const int number = std::ranges::find(exiladoescolhido, name) - exiladoescolhido.begin() + 1;
        botao(number).hide();
        icone(number).mark(Mark::out).show();
        palco.effect(sounds::someliminado);
        beside("statusexilio").setText(shownName(name) + " ESTÁ FORA!");
        removeName(jogadoresbotao, name);
        removeName(sorteioexilio, name);
        if (jogadoresbotao.size() > 1) return true;
        go("venceu");
        return false;
    }

    /// After a presser who knocked themselves out, this skips the next exile's turn.
    void passTurn() { std::ranges::rotate(jogadoresbotao, jogadoresbotao.begin() + 1); }

    void bringBack() {
        palco.retornou = proximavez();
        calaboucof(palco);
        palco.retornou = kNinguem;
        palco.nedicao = 0;
        palco.edicao = 4;
        // The hub now treats a player who lost as just eliminated, for good.
        if (!palco.inGame()) palco.jogando = 2;
        palco.etapa = Etapa::provaDoRei;
        palco.salvar();
        palco.show("principal");
    }

    Names jogadoresbotao;    ///< The exiles still in, in the order of their turns.
    Names exiladoescolhido;  ///< The exile behind each button.
    Names sorteioexilio;     ///< The order in which computer presses knock them out.
};

template Maker make<ExileTrial>;

}  // namespace vorlane
