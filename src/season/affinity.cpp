/*
 * Turns likes and dislikes into changes of the player's affinity with a member, and lets those
 * changes start or end rivalries and alliances. A reaction is shown first and yields the size of
 * the step; trocarAfinidade() then applies it and checks the thresholds. Rival, romance, allies
 * and the one-off context all live in Palco, and a seat of 0 means the member has none.
 */
#include "season/affinity.h"

#include <algorithm>

#include "core/card.h"
#include "core/palco.h"

namespace vorlane {
namespace {

void react(Palco& palco, const std::string& name, const char* reaction) {
    if (palco.isPlayer(name) || !isSomeone(name)) return;
    Clip& ribbon = palco.overlay("faixar");
    ribbon.replay(reaction);
    ribbon.get<Card>("icone").showMember(name);
}

}  // namespace

std::optional<int> mostrarAfinidade(const Palco& palco, const std::string& analisado) {
    const int seat = palco.seatOf(analisado);
    return seat ? std::optional(palco.af[seat]) : std::nullopt;
}

Nivel testarAfinidade(const Palco& palco, const std::string& analisado) {
    const int affinity = mostrarAfinidade(palco, analisado).value_or(0);
    return affinity > 6 ? Nivel::boa : affinity > 3 ? Nivel::ok : Nivel::ruim;
}

void trocarAfinidade(Palco& palco, std::string analisado, int step) {
    const int seat = palco.seatOf(analisado);
    if (!seat) return;
    const int affinity = palco.af[seat] = std::clamp(palco.af[seat] + step, 0, 10);
    // A rival is made in one of ten calls that end at 0, so a member already there can still
    // become one at the next bad step.
    if (affinity == 0 && !palco.isPlayer(analisado) && palco.random.draw(10) == 5) {
        palco.rival = analisado;
        palco.notificar("rival", analisado);
    }
    // Rivalry starts at 0 but ends only from 4 up; from 1 to 3 it persists.
    if (affinity > 3 && analisado == palco.rival) {
        palco.notificar("acabou", analisado);
        palco.rival = kNinguem;
    }
    if (affinity < 6 && removeAlly(palco, analisado)) palco.notificar("quebrou", analisado);
}

int afinidadeBoa(Palco& palco, std::string analisado) {
    react(palco, analisado, "curtiu");
    const int draw = palco.random.draw(11);
    if (isSomeone(analisado) && !contains({"elogiou", "falou"}, palco.contexto))
        palco.notificar("gostou", analisado);
    return draw == 1 ? 3 : draw == 2 ? 2 : 1;
}

int afinidadeRuim(Palco& palco, std::string analisado) {
    react(palco, analisado, "naocurtiu");
    int step = palco.random.draw(3);
    // The context silences one dislike at most: it is emptied here even when the name is nobody's.
    const bool silenced = contains({"saiu da aliança", "brigou", "falou"}, std::exchange(palco.contexto, ""));
    if (!isSomeone(analisado)) return step;
    if (analisado == palco.romance) {
        // Ten takes any affinity down to 0 once it is applied.
        step = 10;
        palco.rival = analisado;
        palco.notificar("namoro", analisado);
        palco.notificar("rival", analisado);
        palco.nuromance = 3;
        palco.romance = kNinguem;
    }
    if (!silenced) palco.notificar("odiou", analisado);
    return step;
}

void goodStep(Palco& palco, std::string analisado) {
    trocarAfinidade(palco, analisado, afinidadeBoa(palco, analisado));
}

void badStep(Palco& palco, std::string analisado) {
    trocarAfinidade(palco, analisado, -afinidadeRuim(palco, analisado));
}

void desarmonia(Palco& palco) {
    for (int& affinity : palco.af) affinity = std::max(1, affinity - 1);
}

bool removeAlly(Palco& palco, std::string name) {
    if (!palco.ealiado(name)) return false;
    // Removing the first of A, B and C leaves B, C and an empty third slot.
    const Names others = without({palco.alianca, palco.alianca2, palco.alianca3}, {name});
    palco.alianca = nameAt(others, 0);
    palco.alianca2 = nameAt(others, 1);
    palco.alianca3 = kNinguem;
    --palco.aliancatotal;
    return true;
}

}  // namespace vorlane
