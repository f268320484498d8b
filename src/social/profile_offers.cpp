// What a member's page offers, and what it tells of the member's standing.

#include <algorithm>

#include "core/cast.h"
#include "season/affinity.h"
#include "season/season.h"
#include "social/profile_card.h"
#include "social/relations.h"

namespace vorlane {
namespace {

// Months count from 0, so October is 9.
constexpr int kOctober = 9;
// One past the four ordinary rooms, so the draw in cheque() can never give it by chance.
constexpr int kDungeonScene = 5;

/// Whether a player of one romance class may flirt with a member of another.
bool classesMatch(int player, int member) {
    // Pairs are ordered, player first, so a match that works both ways needs two rows. Class 2
    // with 3 is listed in both orders, 2 with 2 in none, and 4 matches only itself.
    constexpr std::pair<int, int> pairs[] = {{2, 1}, {1, 2}, {3, 2}, {3, 3}, {2, 3}, {4, 4}};
    return std::ranges::count(pairs, std::pair(player, member)) > 0;
}

Mark markOf(const Palco& palco, const std::string& member) {
    if (palco.semana == 16) return Mark::plain;
    // The dungeon is tested first, so a nominee who is also king carries the dungeon's mark.
    return contains(nominees(palco), member) ? Mark::dungeon : member == palco.rei ? Mark::king : Mark::plain;
}

/// The page of the hint that stands where the actions would be.
const char* hintFor(const Palco& palco, const std::string& member, bool locked) {
    // The order matters: before the season only the lock counts, and the exile is tested before
    // whether the player is still in the game.
    if (palco.semana < 1) return locked ? "bloqueio" : "escolha";
    if (palco.jogando == 4 && contains(palco.exilio, member)) return "exilio";
    if (palco.inGame()) return palco.isPlayer(member) ? "voce" : "saiu";
    return "fora";
}

}  // namespace

// Works out the whole page again from the state of the season, so it can be called after any
// change. Visibility comes first and arrangeActions() after it, because only visible buttons get a
// place in the row.
void ProfileCard::cheque() {
    const int seat = palco.seatOf(perfil);
    const bool running = palco.semana > 0;
    // Seat 0 means no seat, and such a member does not count as out.
    const bool out = seat && palco.situacao[seat] > 1;
    const bool own = palco.isPlayer(perfil);
    const bool sociable = running && palco.inGame() && !own && !out;
    const bool fanDay = palco.diadofa >= 2;
    const bool ally = palco.ealiado(perfil);
    const bool seesSecrets = palco.jogador == "Hector";
    const int* flag = unlockFlag(palco, perfil);
    // The lock matters only before a season. A null flag stands for a member who was never locked.
    const bool locked = !running && flag && *flag < 2;

    child("btselecionar").setVisible(!running && !locked);
    child("btbloqueio").setVisible(locked);
    // Does not ask for `sociable`, so training is also offered on the player's own page.
    child("bttreinar").setVisible((palco.trebotao == 2 || fanDay) && !out);
    child("btaliar").setVisible(sociable && !ally && perfil != palco.romance);
    child("btaliarno").setVisible(ally);
    child("btamar").setVisible(sociable && !seesSecrets && canFlirt());
    for (const char* each : {"btfalar", "btpresente", "pontosdeacao"}) child(each).setVisible(sociable);
    for (const char* each : {"btelogiar", "btbrigar"})
        child(each).setVisible(sociable && (palco.dbotao == 2 || fanDay));
    for (const char* each : {"btassustar", "assombro"})
        child(each).setVisible(sociable && palco.mes == kOctober);
    clip("assombro").go(2);
    arrangeActions();

    child("afinidade").setVisible(sociable && seat);
    showAffinity();
    // The first that applies wins: a member who is out is reported as such even when the player is
    // out too.
    const std::string status = out ? "TÁ FORA!" : !palco.inGame() ? "VOCÊ TÁ FORA!" : own ? "É VOCÊ!" : "";
    setText("textinho", status).setVisible(!status.empty());
    card("imagem").showMember(perfil, {Relation::ally, Relation::rival, Relation::romance});
    if (running && !out) card("imagem").mark(markOf(palco, perfil));
    child("imagem.retrato").setGrey(out);
    child("segredo").setVisible(seesSecrets);
    clip("segredo").go(perfil == palco.paladino ? 3 : perfil == palco.carrasco ? 2 : 1);

    // Drawn here and not on the talk pages, so that offerTopics() and talk() show the same room. A
    // nominee is always met in the dungeon.
    scene = palco.random.draw(4);
    if (contains(nominees(palco), perfil)) scene = kDungeonScene;
}

bool ProfileCard::canFlirt() const {
    // At 3 or more nobody can be courted, at 2 only the current partner, and below 2 the match of
    // classes decides, unless `fanfic` is 2.
    if (palco.nuromance >= 3 || (palco.nuromance == 2 && perfil != palco.romance)) return false;
    // The qualifier is needed because the method amar() hides the free function of that name.
    return palco.fanfic == 2 || classesMatch(vorlane::amar(palco.jogador), vorlane::amar(perfil));
}

/// Closes the gaps between the buttons on offer, and greys those that the player cannot pay for.
void ProfileCard::arrangeActions() {
    // The prices below must agree with those passed to pay(): 2 for "btamar" and 1 for the rest.
    // With a single point, only "btamar" turns grey.
    const Names paid = {"btfalar", "btelogiar", "btbrigar", "btassustar", "btamar", "btaliar", "btaliarno"};
    for (const std::string& each : paid) child(each).setGrey(palco.parceria < (each == "btamar" ? 2 : 1));
    child("btpresente").setGrey(palco.presente < 1);
    setText("btpresente.texto", palco.presente);
    setText("pontosdeacao", palco.parceria);

    Names all = paid;
    all.insert(all.end(), {"btpresente", "bttreinar"});
    lineUp(*this, all, 0, child("btfalar").size().width + 2);
    // Follows the scare button, so it has to wait until lineUp() has moved that.
    child("assombro").setX(child("btassustar").x());
    const bool anyOffered =
        std::ranges::any_of(all, [this](const auto& each) { return child(each).visible(); });
    child("dica").setVisible(palco.semana < 1 || !anyOffered);
    clip("dica").go(hintFor(palco, perfil, child("btbloqueio").visible()));
}

void ProfileCard::showAffinity() {
    // Pages count from 1, so a value of 7 is page 8. No value shows as 0, on page 1, and anything
    // above 10 stays on page 11.
    clip("afinidade").go(std::clamp(mostrarAfinidade(palco, perfil).value_or(0), 0, 10) + 1);
}

}  // namespace vorlane
