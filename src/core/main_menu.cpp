/*
 * Greets the player on entry and leads on to the other screens and panels. `setUp` reads the
 * shared state in `palco`, arranges the buttons by whether a season runs, wires the taps and opens
 * any notice that is due. Several notices share the panel `eventomsg`, where a later `go` replaces
 * an earlier page, so the order of the checks decides what the player sees.
 */
#include <algorithm>

#include "core/navigation.h"
#include "core/view.h"

namespace vorlane {

/// The main menu: the way into a season, the other modes and all that lies around them.
class MainMenu : public View {
    using View::View;

    void setUp() override {
        if (palco.logado == 2) setText("conexao", "Conta Conectada");
        if (palco.javiu == 0 && palco.tutorial > 0) showNoticesOfTheDay();
        // Coming back with the tune still marked as on must not start it again; `mutar` clears the
        // mark. Unlike `keepMusic`, this plays the tune once, without a loop.
        if (palco.musica == 1 && !palco.musicaligada) {
            palco.jingle(sounds::tema);
            palco.musicaligada = true;
        }
        card("personagem").showMember(palco.jogador);
        if (palco.semana < 1) closeUpRow();
        wireControls();
        if (palco.versaodojogo == 5) palco.versaodojogo = 6;

        // Lowering `premioharmonia` to 1 makes this test fail on the next entry, so the notice
        // does not repeat.
        if (palco.temrubis > 0 && palco.premioharmonia > 1) {
            palco.premioharmonia = 1;
            clip("aviso").go(14);
        }
        if (palco.diaatual == 1 && palco.mes == 3 && palco.abril < 2) clip("eventomsg").go(8);
        if (palco.bilhetefesta > 0) payPartyTickets();
    }

    void showNoticesOfTheDay() {
        ++palco.javiu;
        clip("telinha").go(palco.mes == 9 ? 7 : palco.ntelinha);
        if (palco.diaevento == 3 || palco.diaevento == 6) clip("eventomsg").go(2);
        if (palco.diaevento == 0) clip("eventomsg").go(4);
        if (palco.diaevento == 1) clip("eventomsg").go(3);
    }

    /// Without a season there is nothing to continue, and the other two buttons take the middle.
    void closeUpRow() {
        child("personagem").hide();
        child("jogarbt").hide();
        // The position of `semtemporada` serves as an offset, not a destination: both buttons
        // shift equally and keep their distance.
        for (const char* button : {"novabt", "btLoja"})
            child(button).moveBy(child("semtemporada").position());
    }

    void wireControls() {
        const auto leadsTo = [this](const char* button, const char* label) {
            onTap(button, [this, label] { palco.show(label); });
        };
        const auto opens = [this](const char* button, const char* panel, int page) {
            onTap(button, [this, panel, page] { clip(panel).go(page); });
        };
        onTap("jogarbt", [this] { joga(); });
        onTap("novabt", [this] { novaj(); });
        leadsTo("btOpcoes", "opcoes");
        leadsTo("btMarcos", "marcos");
        leadsTo("btajuda", "ajuda");
        leadsTo("btuniverso", "universo");
        opens("btLoja", "loja", 2);
        opens("btinstagram", "eventomsg", 3);
        opens("btdinamica", "aviso", 3);
        opens("telinha", "eventomsg", 5);
        onTap("btapresentador", [this] { showInSilence(palco, "apresentador"); });
        onTap("bthistoria", [this] { irparahistoria(palco); });
        onTap("btverconta", [this] { palco.overlay("meulogin").go(palco.logado == 1 ? "entrar" : "conta"); });
    }

    // A season in week 3 at stage 99 resumes; at stage 100 the button leads to the credits.
    void joga() { showInSilence(palco, palco.semana > 0 && palco.etapa < 100 ? "principal" : "creditos"); }

    void novaj() {
        if (palco.semana > 0) return clip("aviso").go(2);
        palco.show(palco.tutorial < 1 ? "selecao" : "modos");
    }

    void payPartyTickets() {
        constexpr int kMostTickets = 1'000'000;  // A hand-edited count must not overflow the money.
        palco.cache += std::min(palco.bilhetefesta, kMostTickets) * 100;
        // Emptied before the save, so that the payment and the spent tickets are stored together
        // and a reload cannot pay twice.
        palco.bilhetefesta = 0;
        palco.salvar();
        clip("eventomsg").go(5);
    }
};

template Maker make<MainMenu>;

}  // namespace vorlane
