#include "season/hub.h"

#include "core/navigation.h"
#include "core/view.h"
#include "season/affinity.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

/// The week hub: the state of the court at a glance, and the way on to the next stage. Arriving here applies
/// the twists that are due and opens each panel on the last of its pages that applies.
class Hub : public View {
    using View::View;

    void setUp() override {
        bringBackReturner();
        if (palco.semana > 14) palco.segredo = 2;
        palco.tempo = palco.simulado > 1 ? 0 : 45;
        abrirNota(palco);
        palco.usoucarta = false;  // Only now: the first notification may remark on the card.
        if (palco.edicao == 3 && palco.nedicao == 1 && weekIsStarting()) palco.etapa = Etapa::exilio;
        if (palco.semana == 16) palco.keepMusic(sounds::tema);
        if (palco.semana < 16 && !palco.treinar) palco.keepMusic(sounds::musicamenu);
        palco.treinar = false;
        clip("ajuda").go(lessonDue());

        // Rewards can save, so they come before the notices: an extra life must not be stored as spent while
        // its offer is unanswered.
        payRewards();
        announceWeek();
        announceElimination();
        announceGuest();
        soundHorn();
        offerPartyAndTask();
        if (palco.semana > 12 && palco.etapa == Etapa::banquete) palco.etapa = Etapa::video;
        if (playerInDungeon(palco)) palco.tanoca = 2;

        wireControls();
        clip("abriralianca").go(offerDue());
        clip("msg").go(notice_);
        atualizar(palco);
        if (weekIsStarting() && palco.semana < 16 && palco.mododestino == 2 && palco.inGame())
            clip("abrirdestino").go(2);
    }

    bool weekIsStarting() const { return palco.etapa == Etapa::provaDoRei; }
    bool voteIsComing() const { return palco.etapa == Etapa::calabouco || palco.etapa == Etapa::salvacao; }

    /// At the next vote after the false elimination, which is a week late when the horn cancels one.
    void bringBackReturner() {
        if (palco.edicao != 1 || palco.semana <= palco.nedicao || !voteIsComing()) return;
        if (!isSomeone(palco.retornou)) return;
        calaboucof(palco);
        notice_ = "falso";
    }

    void payRewards() {
        static const Names rareCharacters = {
            "Chiquilina", "Captcha", "Faniquito", "Arlete",  "Chefe",   "LocaDePedra", "Malena", "Morte",
            "Feliz",      "Socorro", "Bigode",    "Horácio", "Vanessa", "Pâmela",      "Cátia",  "Carol"};
        if (palco.pontos > 49) palco.conquistar(15);
        if (palco.pontos > 0) clip("perfil").go("pontoss");
        if (contains(rareCharacters, palco.jogador)) palco.conquistar(17);
    }

    void announceWeek() {
        if (palco.tela >= 2 || palco.tutorial <= 1) return;
        if (palco.semana == 1 && palco.etapa == Etapa::segredo) notice_ = 15;
        if (palco.semana >= 2 && weekIsStarting())
            notice_ = palco.semana == 15 ? 6 : palco.semana >= 13 ? 4 : 2;
        if (palco.semana == 16) notice_ = 8;
    }

    void announceElimination() {
        if (palco.jogando != 2 || !weekIsStarting()) return;
        palco.jogando = 3;
        if (palco.isPlayer(palco.retornou)) {
            notice_ = "meufalso";
        } else if (palco.semana < 10 && (palco.vida == 2 || palco.diadofa == 2)) {
            notice_ = 19;
            if (palco.vida == 2) palco.vida = 3;
            if (palco.diadofa == 2) palco.diadofa = 3;
        } else {
            notice_ = 13;
        }
        if (palco.edicao == 3 && palco.nedicao == 0) notice_ = 27;
    }

    void announceGuest() {
        if (palco.edicao != 2 || !voteIsComing()) return;
        if (palco.semana == 2 && palco.nedicao == 0) notice_ = 23;
        if (palco.semana == 4 && palco.nedicao == 1) notice_ = 25;
    }

    void soundHorn() {
        if (!std::exchange(palco.temcorneta, false) || palco.cornetasim != 1) return;
        // The expulsion and the end of the week's votes are saved together, lest a restart bring a second.
        palco.cornetasim = 2;
        cornetar(palco);
        palco.etapa = palco.jogando > 2 ? Etapa::provaDoRei : Etapa::banquete;
        if (palco.jogando > 2) ++palco.semana;
        palco.salvar();
        notice_ = 29;
    }

    int lessonDue() const {
        const int done = palco.tutorial;
        if (done == 1) return 6;
        if (done == 2 && weekIsStarting()) return 8;
        // The jester's week and the dungeon are taught in whichever order they come, each once. With one of
        // them read, a jester named this season tells that it was the jester's week.
        const bool dungeon = palco.etapa == Etapa::calabouco || palco.etapa == Etapa::salvacao;
        if ((done == 3 || done == 4) && palco.etapa == Etapa::bobo) return 18;
        if ((done == 3 || (done == 4 && isSomeone(palco.bobo))) && dungeon) return 12;
        return done == 7 && palco.modovoto == 2 ? 31 : 1;
    }

    /// The page of the pop-up: an alliance in mid-week; at its start the market, or else the power-ups.
    int offerDue() {
        if (!palco.inGame()) return 1;
        if (!weekIsStarting()) return allianceIsOffered() ? 2 : 1;
        if (palco.semana > 1 && palco.merk == 0 && palco.mododestino < 2) {
            palco.merk = 1;
            return 12;
        }
        return palco.loja1 + palco.loja2 > 0 && palco.simulado < 2 && palco.semana < 16 ? 8 : 1;
    }

    bool allianceIsOffered() {
        if (palco.semana <= 1 || !palco.random.oneIn(3)) return false;
        const std::string& member = palco.possivel = palco.random.pick(palco.jogadores);
        const bool taken = palco.isPlayer(member) || member == palco.rival || member == palco.romance ||
                           palco.ealiado(member);
        return !taken && testarAfinidade(palco, member) == Nivel::boa;
    }

    void offerPartyAndTask() {
        const bool king = palco.isPlayer(palco.rei);
        child("bttarefa").setVisible(palco.etapa == Etapa::banquete && palco.feztarefa < 1 && !king);

        Clip& festamc = clip("festamc");
        festamc.onPages(1, 2, [this, &festamc] {
            onTap("festamc.btfesta", [this, &festamc] { irfesta(festamc.isOn(2) ? 10 : 0); });
        });
        const bool hosts = king && palco.festou < 3;
        if (palco.etapa != Etapa::video || !(hosts || (palco.festou == 1 && palco.inGame()))) return;
        palco.effect(sounds::palmas);
        festamc.show();
        festamc.go(hosts ? 2 : 1);
    }

    void irfesta(int cost) {
        if (cost > 0) {
            if (palco.parceria < cost) return void(child("parceriatexto").animate("shake"));
            palco.parceria -= cost;
            palco.salvar();
        }
        showInSilence(palco, "festas");
    }

    void wireControls() {
        for (int k = 1; k <= kSeats; ++k) onTap("bt" + std::to_string(k), [this, k] { irp(k); });
        onTap("novo", [this] { novojogo2(palco); });
        onTap("btmenu", [this] { palco.show("menu"); });
        onTap("btrede", [this] { palco.show("pc"); });
        onTap("btveroexilio", [this] { palco.show("oexilio"); });
        onTap("btcombinar", [this] { clip("perfil").go("combinar"); });
        onTap("btdeixar", [this] { novojogo(); });
        onTap("bttarefa", [this] { showInSilence(palco, "atarefa"); });
    }

    void irp(int seat) {
        if (isSomeone(palco.p[seat])) clip("perfil").go(palco.p[seat]);
    }

    void novojogo() {
        palco.mutar();
        palco.salvarPerfil();
        palco.clear(*palco.salvo);
        palco.reiniciar();
    }

    Page notice_ = 1;  ///< The page on which the message board will open.
};

template Maker make<Hub>;

}  // namespace vorlane
