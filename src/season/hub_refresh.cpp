/*
 * Redraws the hub from the season's fields and opens its notification queue, in both cases only
 * while the screen labelled principal is showing. The refresh is more than a drawing step: it
 * first records that the action points are used up and clears the alliances of a player who is
 * out, then draws seats, markers and buttons from the result. Nothing is saved here.
 */
#include "core/card.h"
#include "core/palco.h"
#include "season/hub.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {
namespace {

// One page past the last seat: on page k a marker stands at seat k, up to 21.
constexpr int kHiddenMarker = 22;

// The first match wins, so an expelled member stays marked as out, and a king who is also
// nominated shows the dungeon mark.
Mark markOf(const Palco& palco, int seat) {
    if (palco.situacao[seat] > 1) return Mark::out;
    if (palco.semana == 16 || !isSomeone(palco.p[seat])) return Mark::plain;
    if (contains(nominees(palco), palco.p[seat])) return Mark::dungeon;
    return palco.p[seat] == palco.rei ? Mark::king : Mark::plain;
}

void refreshSeats(const Palco& palco, Clip& hub) {
    for (int k = 1; k <= kSeats; ++k) {
        hub.get<Card>("icone" + std::to_string(k)).showMember(palco.p[k]).mark(markOf(palco, k));
    }
    hub.child("icone21").setVisible(guestSeatTaken(palco));
    hub.child("bt21").setVisible(guestSeatTaken(palco));

    const std::pair<const char*, const std::string&> markers[] = {
        {"sinal", palco.jogador}, {"prin", palco.principe}, {"ali", palco.alianca}, {"ali2", palco.alianca2},
        {"ali3", palco.alianca3}, {"ali4", palco.romance},  {"riv", palco.rival}};
    for (const auto& [marker, name] : markers) {
        // seatOf gives 0 for a name without a seat: a rival in seat 7 sends riv to page 7, and one
        // who has no seat sends it to page 22.
        const int seat = palco.seatOf(name);
        hub.clip(marker).go(seat ? seat : kHiddenMarker);
    }
}

bool canCombineVotes(const Palco& palco) {
    const bool beforeTheVotes = palco.etapa >= Etapa::torre && palco.etapa <= Etapa::decisaoReal;
    const bool hasBond = palco.aliancatotal > 0 || palco.nuromance == 2;
    return beforeTheVotes && palco.inGame() && palco.nucombinado < 2 && palco.semana < 13 && hasBond;
}

}  // namespace

void atualizar(Palco& palco) {
    if (palco.screenLabel() != "principal") return;
    Clip& hub = palco.screen();
    if (palco.parceria < 1) palco.usouparceria = 2;
    // Must precede refreshSeats, which reads these names for the ali, ali2 and ali3 markers.
    if (!palco.inGame()) palco.alianca = palco.alianca2 = palco.alianca3 = kNinguem;

    hub.child("titulos").setText("SEMANA " + std::to_string(palco.semana));
    hub.child("totalp").setText(std::to_string(palco.semana == 16 ? 3 : palco.pptotal) +
                                " PARTICIPANTES RESTANTES");
    hub.child("explicacao").setText(stageCaption(palco));
    if (palco.etapa == Etapa::anistia || palco.etapa == Etapa::arauto) palco.effect(sounds::sinoss);
    hub.child("parceriatexto").setText(palco.parceria);
    refreshSeats(palco, hub);

    const bool exiled = palco.jogando == 4;
    hub.child("btdeixar").setVisible(!palco.inGame() && !exiled && !palco.isPlayer(palco.retornou));
    hub.child("btveroexilio").setVisible(exiled);
    hub.child("btcombinar").setVisible(canCombineVotes(palco));
}

void abrirNota(Palco& palco) {
    if (palco.screenLabel() != "principal") return;
    // Comes before the check of the queue below, so that from week 15 on no notification is
    // played.
    if (palco.semana > 14) removerN(palco);
    const bool social = palco.modovoto == 2 && palco.inGame();
    const bool voteComing = palco.etapa == Etapa::calabouco || palco.etapa == Etapa::salvacao;
    palco.screen().child("btrede").setVisible(social);
    palco.screen().child("sinalrede").setVisible(social && palco.mutirao == 1 && voteComing);
    if (!palco.notificacao.empty()) palco.panel("nota").play("passar");
}

}  // namespace vorlane
