/*
 * Announces and opens the season's stages. Both stageCaption and novojogo2 switch on palco.etapa,
 * but the first only reads state while the second may rewrite it, draws the random value left in
 * palco.teste, and hands over to a screen or panel. The king's trial and the dungeon vote have
 * helpers of their own, because they settle power-ups, saving, the finale and the executioner's
 * strike before choosing a screen. Everything travels through the shared Palco, so its fields must
 * be set before show or panel is called.
 */
#include "season/stages.h"

#include "core/navigation.h"
#include "season/season.h"

namespace vorlane {
namespace {

void startDungeonMusic(Palco& palco) {
    palco.mutar();
    palco.loop(sounds::musicaberlinda);
}

// Takes the armed power-up out of stock; the hub's pop-up only arms it, so backing out there costs
// nothing. Power 1 is turned into 90 on palco.tempo and disarmed at once, while power 2 leaves
// poderativado at 2 after its unit is deducted.
void spendPowerUp(Palco& palco) {
    if (palco.poderativado == 1) {
        palco.tempo = 90;
        palco.poderativado = 0;
        --palco.loja1;
    } else if (palco.poderativado == 2) {
        --palco.loja2;
    }
}

// The power-up is spent before salvar, so the save already holds the reduced stock. From week 16
// on nothing is spent and the trial is skipped for the final vote.
void startWeek(Palco& palco) {
    const bool finale = palco.semana >= 16;
    if (!finale) spendPowerUp(palco);
    novaFase(palco);
    palco.salvar();
    if (finale) return palco.show("telavotar");

    palco.provadorei = minigameOf(palco, nameAt(palco.provas, 0));
    // Must follow spendPowerUp: a player who is out or cursed loses even the 90 just granted.
    if (!palco.inGame() || palco.isPlayer(palco.amaldicoado)) palco.tempo = 0;
    // Page 6 is heldCard in the hub's pop-up, so the two numbers must change together. That page
    // opens the trial itself.
    if (palco.inGame() && palco.carta == 1) return palco.panel("abriralianca").go(6);
    palco.show(palco.provadorei);
}

void showVote(Palco& palco, int kind, const char* publicPoll) {
    if (!courtVotes(palco)) return palco.show(publicPoll);
    palco.c_tipo = kind;
    palco.show("acorte");
}

void startDungeonVote(Palco& palco) {
    if (palco.semana < 16) startDungeonMusic(palco);
    palco.teste = palco.random.draw(5);
    // A draw of 1 out of 5 brings the strike, unless the player is the executioner, who needs no
    // luck. The other two conditions must hold in both cases.
    const bool strikes = palco.teste == 1 || palco.isPlayer(palco.carrasco);
    if (palco.segredo < 2 && carrascoOk(palco) && strikes) return showInSilence(palco, "atacar");
    showVote(palco, 1, "publico");
}

}  // namespace

std::string stageCaption(const Palco& palco) {
    if (palco.semana == 16) return "QUEM SERÁ VORLANE?";
    switch (palco.etapa) {
        case Etapa::provaDoRei: return "A PROVA DO REI VAI COMEÇAR";
        case Etapa::bobo: return "A PROVA DO BOBO DA CORTE VAI COMEÇAR";
        case Etapa::principe: return "A PROVA DO PRÍNCIPE VAI COMEÇAR!";
        case Etapa::torre: return "A TORRE DA DECISÃO ESTÁ ABERTA";
        case Etapa::vinganca:
            return palco.dinamica == 2 ? "A PROVA DA VINGANÇA VAI COMEÇAR!" : "A DECISÃO REAL VAI COMEÇAR!";
        case Etapa::decisaoReal: return "A DECISÃO REAL VAI COMEÇAR";
        case Etapa::calabouco: return "A VOTAÇÃO DO CALABOUÇO VAI COMEÇAR!";
        case Etapa::banquete: return "O BANQUETE DA CORTE VAI COMEÇAR!";
        case Etapa::video: return "VÍDEO SEMANAL";
        case Etapa::segredo: return "A PROVA DO SEGREDO VAI COMEÇAR!";
        case Etapa::salvacao: return "O CALABOUÇO DA SALVAÇÃO VAI COMEÇAR!";
        case Etapa::fogo: return "A PROVA DE FOGO VAI COMEÇAR!";
        case Etapa::anistia: return "A PROVA DA ANISTIA VAI COMEÇAR!";
        case Etapa::arauto: return "A PROVA DO ARAUTO VAI COMEÇAR!";
        case Etapa::exilio: return "A PROVA DO EXÍLIO VAI COMEÇAR!";
        default: return "";
    }
}

void novojogo2(Palco& palco) {
    palco.teste = palco.random.draw(3);
    if (isTriviaDay(palco)) palco.teste = 4;
    // The change is written back to palco.etapa, so later screens see the royal decision too. It
    // must precede the switch, and stageCaption makes the same choice from dinamica.
    if (palco.etapa == Etapa::vinganca && palco.dinamica != 2) palco.etapa = Etapa::decisaoReal;

    switch (palco.etapa) {
        case Etapa::segredo: return showInSilence(palco, "revelar");
        case Etapa::provaDoRei: return startWeek(palco);
        case Etapa::bobo: return showInSilence(palco, "bobodacorte");
        case Etapa::principe: return showInSilence(palco, "alteza");
        case Etapa::torre: return palco.show("aberta");
        case Etapa::vinganca: return palco.show("vinganca");
        case Etapa::decisaoReal: startDungeonMusic(palco); return palco.show("decreto");
        case Etapa::calabouco: return startDungeonVote(palco);
        case Etapa::banquete: return showInSilence(palco, "banquete");
        case Etapa::video: return palco.show("diario");
        case Etapa::salvacao: startDungeonMusic(palco); return showVote(palco, 2, "salvi");
        case Etapa::fogo: startDungeonMusic(palco); return palco.show("fogo");
        case Etapa::anistia: startDungeonMusic(palco); return palco.show("sinos");
        case Etapa::arauto: return showInSilence(palco, "provadoarauto");
        case Etapa::exilio:
            palco.mutar();
            return palco.inGame() ? palco.panel("msg").go(28) : palco.show("provadoexilio");
    }
}

// Week 12 is the last in which the court can vote.
bool courtVotes(const Palco& palco) {
    return palco.modocorte == 2 && palco.semana < 13;
}

std::string minigameOf(const Palco& palco, const std::string& host) {
    const CatalogEntry* own = palco.entry(host);
    if (own && own->kind == CatalogEntry::minigame) return host;
    return host == "Avatar" ? "Josefino" : "Convidado";
}

}  // namespace vorlane
