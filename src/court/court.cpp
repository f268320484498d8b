/*
 * Answers the questions that several ceremonies ask of the same game state: a title's gender, who
 * stands below the king, how affinity moves and whom a computer sends to the dungeon. The
 * functions keep no changing state of their own; what they alter is the Palco they are given. Most
 * are one rule long, while computerNominee layers several.
 */
#include "court/court.h"

#include "core/palco.h"
#include "season/affinity.h"
#include "season/season.h"

namespace vorlane {

bool isMasculine(const std::string& name, Masculinos list) {
    static const Names inEveryList = {
        "Hector", "Monsenhor", "Lenny",    "Afonso",    "Horácio",      "Thiago", "Eduardo", "Beni",
        "Nick",   "Faniquito", "Theodoro", "Huguinho",  "Homem-Pipoca", "Caio",   "Captcha", "Chefe",
        "Feliz",  "Josefino",  "Armando",  "Adamastor", "Rodrigo",      "Otávio", "Bigode",  "Avatar"};
    static const Names inLongLists = {"Itinho", "Gustavo", "Etevaldo", "Papai Noel", "Tobias", "Clayton"};
    if (contains(inEveryList, name)) return true;
    // The jesterPrince list ends with the first table. The other two add the second table and one
    // name apiece: "Vinícius" for herald, "Clebin" for court.
    if (list == Masculinos::jesterPrince) return false;
    return contains(inLongLists, name) || name == (list == Masculinos::herald ? "Vinícius" : "Clebin");
}

std::string princeSentence(const std::string& name, Masculinos list) {
    return isMasculine(name, list) ? "É o príncipe e está imune nesta semana"
                                   : "É a princesa e está imune nesta semana";
}

Names belowTheKing(const Palco& palco) {
    return without(palco.jogadores, {nameAt(palco.jogadores, 0)});
}

void talkToPlayer(Palco& palco) {
    if (palco.inGame()) queueTalk(palco);
}

std::string someoneElse(Palco& palco) {
    return palco.random.pick(without(palco.jogadores, {palco.jogador}));
}

void postponeReturn(Palco& palco) {
    if (palco.edicao == 1 && palco.nedicao == palco.semana) ++palco.nedicao;
}

void stepUp(Palco& palco, const std::string& member) {
    if (!palco.isPlayer(member)) goodStep(palco, member);
}

void stepDown(Palco& palco, const std::string& member) {
    if (!palco.isPlayer(member)) badStep(palco, member);
}

// Later rules override earlier ones: first the random head of the shuffled list, then the deal,
// then a well-disposed chooser's swap from the player to the second candidate, and last a hostile
// chooser's turn on the player. Bad affinity therefore beats even a deal. `candidates` is a copy,
// so the shuffle leaves the caller's order alone.
std::string computerNominee(Palco& palco, const std::string& chooser, Names candidates, bool dealsCount) {
    palco.random.sortear(candidates);
    std::string nominee = nameAt(candidates, 0);

    const bool friendly = palco.ealiado(chooser) || (chooser == palco.romance && palco.nuromance == 2);
    // A target who already sits in the dungeon is no longer in `jogadores`.
    if (dealsCount && friendly && palco.nucombinado == 2 && contains(palco.jogadores, palco.combinado))
        nominee = palco.combinado;

    const Nivel nivel = testarAfinidade(palco, chooser);
    if (palco.isPlayer(nominee) && nivel == Nivel::boa && candidates.size() > 1) nominee = candidates[1];
    if (!checarBerlinda(palco) && nivel == Nivel::ruim && palco.inGame()) nominee = palco.jogador;
    return nominee;
}

}  // namespace vorlane
