/*
 * Wires the pages of a board that its host opens at the page of the announcement due. Page 1 is
 * the closed state, and next leads from one page of an announcement to the following one, so the
 * numbers here must agree with those the hub puts in its notice. Some pages act as soon as they
 * open, changing and saving the season before a button is tapped, while the offer of an extra life
 * waits for the player's choice.
 */
#include "core/cast.h"
#include "core/view.h"
#include "season/hub.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The season's announcements: the week banners, the finale's opening, the player's exit, the twists of each
/// edition and the request for a rating. It lies on the hub, the finale and the season record.
class MessageBoard : public View {
    using View::View;

    void setUp() override {
        setUpBanners();
        setUpFinale();
        setUpExits();
        setUpTwists();
        onPage(14, [this] {
            onTap("btavaliar", [this] { avaliajogo(); });
            onTap("btmais", [this] { maistarde(); });
        });
    }

    // The pages run in chains: 2 to 3, 4 to 5 and 6 to 7, where the second page closes the board,
    // and 15 to 18, where 16 passes straight on.
    void setUpBanners() {
        for (int page : {2, 4, 6, 15, 17}) {
            onPage(page, [this] {
                // The text field is looked up first, so a banner page may do without it.
                if (find("semana")) setText("semana", "SEMANA " + std::to_string(palco.semana));
                onTap("bt", [this] { next(); });
            });
        }
        for (int page : {3, 5, 7, 9, 18}) onPage(page, [this] { close(); });
        onPage(16, [this] { next(); });
    }

    void setUpFinale() {
        onPage(8, [this] {
            relogio = 12;
            showFinalists();
            palco.effect(sounds::vitoriaestrela);
        });
        onPage(10, [this] {
            showFinalists();
            for (const char* portrait : {"final1", "final2", "final3"}) onTap(portrait, [this] { fecha(); });
        });
        onPage(11, [this] {
            relogio = 10;
            setText("numero", std::to_string(palco.opublico) + " votos");
            showFinalists();
            palco.mutar();
            palco.effect(sounds::vitoria);
        });
        onPage(12, [this] {
            palco.loop(sounds::tema);
            close();
        });
    }

    void setUpExits() {
        onPage(13, [this] {
            card("personagem").showMember(palco.jogador).mark(Mark::out);
            // Settled on opening, because this page offers no revival; page 19 does, and there it
            // waits for a refusal.
            settleSeason();
            palco.mutar();
            palco.jingle(sounds::eliminoutotal);
            onTap("btcontinuar", [this] { fecha0(); });
            onTap("btnovatemporada", [this] { novas(); });
        });
        onPage(19, [this] { offerExtraLife(); });
        onPage("meufalso", [this] { onTap("btcontinuar", [this] { fecha0(); }); });
        onPage(27, [this] {
            // With jogando at 4 the refresh shows the way to the exile and hides the button for
            // leaving, so the value is set before atualizar.
            palco.jogando = 4;
            atualizar(palco);
            card("personagem").showMember(palco.jogador);
            onTap("btcontinuar", [this] { fecha0(); });
        });
    }

    void setUpTwists() {
        onPage("falso", [this] {
            palco.mutar();
            onTap("btcontinuar", [this] { next(); });
        });
        onPage(21, [this] {
            endReturn();
            palco.salvar();
            onTap("btcontinuar", [this] { fecha0(); });
        });
        for (int page : {23, 25}) onPage(page, [this] { onTap("btcontinuar", [this] { next(); }); });
        onPage(24, [this] { onTap("btcontinuar", [this] { nextyp(); }); });
        onPage(26, [this] { boardGuest(); });
        onPage(28, [this] { returnFromExile(); });
        onPage(29, [this] {
            card("personagem").showMember(palco.perdeu);
            setText("texto", shownName(palco.perdeu));
            palco.effect(sounds::somcorneta);
            onTap("bt", [this] { saia(); });
        });
    }

    void showFinalists() {
        for (int k = 1; k <= 3; ++k)
            card("final" + std::to_string(k)).showMember(nameAt(palco.jogadores, k - 1), {Relation::player});
    }

    /// The player's season is over, and its rubies go to the profile.
    void settleSeason() {
        bankRubies(palco);
        palco.nivel = 1;
        palco.salvar();
    }

    // The season is not settled here but in the two handlers that refuse the offer, since a player
    // who accepts goes on with the same season and its rubies.
    void offerExtraLife() {
        // Only a member with a seat can be found on the hub.
        Names seated = palco.jogadores;
        std::erase_if(seated, [this](const std::string& name) { return palco.seatOf(name) == 0; });
        const std::string esco = palco.random.pick(seated);
        card("icone").showMember(esco);
        palco.mutar();
        palco.jingle(sounds::vitoria);
        // The name is captured by copy, because the tap comes after this method has returned.
        onTap("reviver", [this, esco] { revivata(esco); });
        onTap("btcontinuar", [this] {
            settleSeason();
            fecha0();
        });
        onTap("btnovatemporada", [this] {
            settleSeason();
            novas();
        });
    }

    void revivata(const std::string& esco) {
        palco.jogador = esco;
        palco.jogando = 1;
        reviver(palco);
        // Replaces the whole log, so the new member starts with a single line, such as "7 Começa a
        // torcida de Ana" in week 7.
        palco.atitude = {std::to_string(palco.semana) + " Começa a torcida de " + esco};
        palco.salvar();
        atualizar(palco);
        close();
    }

    /// Shows who has come back, which ends the season's twist.
    void endReturn() {
        // Card and text are filled first, because retornou is emptied below.
        card("imagem").showMember(palco.retornou, {Relation::player});
        setText("texto", shownName(palco.retornou));
        palco.nedicao = 0;
        palco.retornou = kNinguem;
        // The hub's twists test for editions 1, 2 and 3, so with 4 none of them starts again.
        palco.edicao = 4;
    }

    void returnFromExile() {
        palco.random.sortear(palco.exilio);
        // The list has just been shuffled, so the first exile who is not among the players is a
        // random one.
        palco.retornou = nameAt(without(palco.exilio, palco.jogadores), 0);
        calaboucof(palco);
        // The hub turns a starting week into the exile stage while edicao is 3 and nedicao is 1.
        // This call changes both, so the stage set below will hold.
        endReturn();
        palco.etapa = Etapa::provaDoRei;
        palco.jingle(sounds::vitoria);
        atualizar(palco);
        palco.salvar();
        onTap("btcontinuara", [this] { fecha0(); });
    }

    void boardGuest() {
        const int drawn = palco.random.draw(4);
        // A meubarco from 1 to 4 settles the guest, and other values leave it to the draw: 2 gives
        // Melanie whatever was drawn, while 0 with a draw of 3 gives Etevaldo.
        const int chosen = palco.meubarco >= 1 && palco.meubarco <= 4 ? palco.meubarco : drawn;
        const std::string convidado = nameAt({"Gustavo", "Melanie", "Etevaldo", "Vinícius"}, chosen - 1);
        for (int k = 1; k <= 4; ++k) clip("icone" + std::to_string(k)).go(k == chosen ? 1 : 4);
        for (const char* line : {"texto1", "texto2"}) setText(line, convidado + " ENTRA PARA A CORTE!");

        // The total grows only if addMember reports an addition.
        if (addMember(palco.jogadores, convidado)) ++palco.pptotal;
        addMember(palco.participantes, convidado);
        seatGuest(palco, convidado);
        // A player who was left out of the first cast to arrive by boat now becomes the guest.
        // Putting modobarco back to 1 makes this happen once.
        if (palco.modobarco == 2) {
            palco.jogando = 1;
            palco.jogador = convidado;
            palco.modobarco = 1;
        }
        ++palco.nedicao;
        palco.salvar();
        atualizar(palco);
        onTap("btcontinuar1", [this] { fecha0(); });
    }

    void close() { go(1); }

    void fecha() {
        palco.mutar();
        next();
    }

    void fecha0() {
        palco.mutar();
        palco.keepMusic(sounds::musicamenu);
        close();
    }

    // From page 23 the count goes from 0 to 1, which stops the hub from repeating that notice in
    // week 2 and lets it open page 25 in week 4.
    void nextyp() {
        close();
        ++palco.nedicao;
        palco.salvar();
    }

    /// The hub has already moved the stage on, together with the expulsion.
    void saia() {
        atualizar(palco);
        close();
        // Above 2 the player is out, and the hub has already moved on to the next week, so the
        // happenings are shown.
        if (palco.jogando > 2) palco.show("historia");
    }

    void novas() {
        // Erasing the season reloads the profile, which must hold all that was just earned.
        palco.salvarPerfil();
        palco.apagarTemporada();
        palco.show("modos");
    }

    void avaliajogo() {
        palco.avaliado = 2;
        // Saved before the link is opened, as that may take the player out of the game.
        palco.salvar();
        palco.openLink("game_store");
        close();
    }

    void maistarde() {
        palco.mutar();
        palco.reiniciar();
    }
};

template Maker make<MessageBoard>;

}  // namespace vorlane
