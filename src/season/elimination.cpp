// The ways out of a season, and back in.

#include "core/palco.h"
#include "season/affinity.h"
#include "season/season.h"

namespace vorlane {
namespace {

void endRomance(Palco& palco) {
    palco.romance = kNinguem;
    palco.nuromance = 3;
}

/// These two are not toasted at the worst moment of the season; the jester's tally does it later.
void grantQuietly(Palco& palco, int achievement) {
    // An achievement already at 2 is left alone, and so is conquista.
    if (palco.c[achievement] >= 2) return;
    palco.c[achievement] = 2;
    palco.conquista = achievement;
}

void eliminatePlayer(Palco& palco) {
    if (palco.nuromance == 2 && !palco.isPlayer(palco.retornou)) endRomance(palco);
    removerN(palco);
    palco.alianca = palco.alianca2 = palco.alianca3 = palco.rival = kNinguem;
    palco.aliancatotal = 0;
    palco.jogando = 2;
    // When both are granted in week 15, the second call overwrites conquista, so 11 is the one
    // left there.
    if (palco.semana == 15) grantQuietly(palco, 5);
    grantQuietly(palco, 11);
}

void revealSecretRole(Palco& palco, const std::string& name) {
    // Unmasking the executioner also names the paladin and sets segredo to 2, after which
    // eliminar() no longer calls this.
    if (name == palco.carrasco) {
        palco.notificar("carrasco", name);
        palco.notificar("erapaladino", palco.paladino);
        palco.segredo = 2;
    }
    if (name == palco.paladino) {
        palco.notificar("paladino", name);
        palco.npaladino = 2;
    }
}

}  // namespace

// The name is taken by value because fields that a caller may pass, such as rival or romance, are
// cleared along the way.
void eliminar(Palco& palco, std::string name) {
    if (!isSomeone(name)) return;
    palco.perdeu = name;
    --palco.pptotal;
    // The rival is compared here, before the field is cleared further down.
    if (name == palco.rival && palco.inGame()) palco.conquistar(21);
    // The exile takes up to nine names, and nedicao becomes 1 once the eighth is in.
    if (palco.edicao == 3 && palco.exilio.size() < 9) {
        palco.exilio.push_back(name);
        if (palco.exilio.size() >= 8) palco.nedicao = 1;
    }
    palco.eliminados.push_back(name);

    removeAlly(palco, name);
    if (name == palco.romance && palco.nuromance == 2) {
        endRomance(palco);
        palco.notificar("amor", name);
    }
    if (name == palco.rival) palco.rival = kNinguem;
    if (palco.isPlayer(name)) eliminatePlayer(palco);

    if (const int seat = palco.seatOf(name)) palco.situacao[seat] = 2;
    removeName(palco.jogadores, name);
    if (palco.segredo < 2) revealSecretRole(palco, name);
    if (palco.edicao == 1 && palco.nedicao == palco.semana) palco.retornou = name;
}

void calaboucof(Palco& palco) {
    // Nothing is counted or reseated unless the returning member was really added to the house.
    if (!addMember(palco.jogadores, palco.retornou)) return;
    ++palco.pptotal;
    if (palco.isPlayer(palco.retornou)) palco.jogando = 1;
    if (const int seat = palco.seatOf(palco.retornou)) palco.situacao[seat] = 1;
}

void cornetar(Palco& palco) {
    // The player and the king are spared. If nobody else is left, eliminar() returns at once.
    eliminar(palco, palco.random.pick(without(palco.jogadores, {palco.jogador, palco.rei})));
}

}  // namespace vorlane
