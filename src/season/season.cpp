/*
 * Changes the season's fields for the screens: it draws and seats a cast, resets each week's
 * roles, empties the dungeon and answers questions about who may be nominated. The functions work
 * on the one shared Palco and mostly leave saving to their callers; finalizarCorte and
 * closeCeremony save by themselves.
 */
#include "season/season.h"

#include <algorithm>

#include "core/cast.h"
#include "core/navigation.h"
#include "core/palco.h"
#include "season/stages.h"

namespace vorlane {
namespace {

constexpr int kCastSize = 20;

void drawCast(Palco& palco) {
    Names& pool = palco.participantes;
    removeName(pool, palco.jogador);
    palco.random.sortear(pool);
    // Positions 20 and 21 lie beyond the names kept below, so neither guest is also in the cast.
    palco.convidado1 = nameAt(pool, 20);
    palco.convidado2 = nameAt(pool, 21);
    // The pool is shuffled, so dropping `maximo` names and one more comes to keeping what the seats need.
    const bool seated = palco.modobarco != 2;
    // Keeps 19 names and adds the player, or keeps 20 when the player is to come by boat. The
    // minimum stops resize from padding a short pool with empty names.
    pool.resize(std::min<std::size_t>(pool.size(), seated ? kCastSize - 1 : kCastSize));
    if (seated) pool.push_back(palco.jogador);
    palco.maximo = kCastSize;
}

}  // namespace

void iniciar(Palco& palco) {
    palco.troll.clear();
    drawCast(palco);
    sentarElenco(palco);

    palco.provas = palco.jogadores;
    palco.provas.insert(palco.provas.end(), {"jogodavelha", "moeda", "numero"});
    palco.random.sortear(palco.provas);
    // Inserted after the shuffle, so that on a trivia day it stays the first trial.
    if (isTriviaDay(palco)) palco.provas.insert(palco.provas.begin(), "trivia");

    palco.edicao = palco.random.draw(3);
    if (palco.modobarco == 2) palco.edicao = 2;
    // In edition 1 this is a week from 1 to 10, after which the hub brings the eliminated member
    // back; in the others it counts the steps of the twist from 0.
    palco.nedicao = palco.edicao == 1 ? palco.random.draw(10) : 0;
    palco.missao = 7;
    palco.presente = 3 + palco.presente2;
}

void sentarElenco(Palco& palco) {
    // Sorting comes before the copies and the seating, so seats 1 to 20 follow the order of the
    // names.
    sortNames(palco.participantes);
    palco.jogadores = palco.concorrentes = palco.participantes;
    for (int k = 1; k <= kCastSize; ++k) palco.p[k] = nameAt(palco.participantes, k - 1);
    palco.af.items.fill(5);
    palco.pptotal = kCastSize;
    palco.semana = 1;
    palco.etapa = Etapa::provaDoRei;
    palco.random.sortear(palco.decretos);
    // The hub turns an extra life from 2 to 3 when it offers it; a new season makes it available
    // again.
    if (palco.vida > 1) palco.vida = 2;
    checarParceria(palco);
}

void setAllAffinities(Palco& palco, int affinity) {
    for (int k = 1; k <= kCastSize; ++k) palco.af[k] = affinity;
}

void reviver(Palco& palco) {
    for (int k = 1; k <= kCastSize; ++k) palco.af[k] = palco.random.draw(10);
}

void novaFase(Palco& palco) {
    palco.conselheiro = palco.rei = palco.combinado = kNinguem;
    palco.ncala = 0;
    palco.dinamica = 1;
    palco.nucombinado = 1;
    palco.escolhamutirao = 0;
    // On a 1 the hub can invite a player who is not king to the party; on a 2 it does not.
    palco.festou = palco.random.draw(2);
}

void leaveDungeon(Palco& palco) {
    if (palco.inGame()) {
        palco.etapa = Etapa::banquete;
        palco.seguidores += 3000;
        palco.ironde = "principal";
    } else {
        palco.etapa = Etapa::provaDoRei;
        // The week advances here only for a player who is out; otherwise the banquet still belongs
        // to this week.
        ++palco.semana;
        palco.ironde = "historia";
    }
    palco.ncala = 0;
    palco.berlinda[1] = palco.berlinda[2] = palco.berlinda[3] = kNinguem;
}

void finalizarCorte(Palco& palco) {
    leaveDungeon(palco);
    palco.ganhou = palco.ganhou2 = palco.principe = kNinguem;
    palco.salvar();
}

void checarParceria(Palco& palco) {
    // Card 3 overwrites carisma itself, which gives 25 points.
    if (palco.carta == 3) palco.carisma = 5;
    palco.parceria = 20 + palco.carisma;
}

bool isTriviaDay(const Palco& palco) {
    return palco.diaevento == 3 || palco.diaevento == 6;
}

void bankRubies(Palco& palco) {
    // The exchange empties rubi as it adds it, so a second call adds 0.
    palco.temrubis += std::exchange(palco.rubi, 0);
    if (palco.temrubis > 0) palco.premioharmonia = 2;
}

bool guestSeatTaken(const Palco& palco) {
    return isCharacter(palco.p[kSeats]);
}

bool guestSeatFree(const Palco& palco) {
    // Edition 2 keeps the seat for the boat's guest, whom seatGuest would otherwise write over the
    // newcomer.
    return palco.edicao != 2 && !guestSeatTaken(palco);
}

void seatGuest(Palco& palco, const std::string& name) {
    palco.p[kSeats] = name;
    // A value above 1 would make the hub mark the guest as out.
    palco.situacao[kSeats] = 1;
}

Names nominees(const Palco& palco) {
    Names names;
    for (const std::string& name : palco.berlinda) addMember(names, name);
    return names;
}

bool playerInDungeon(const Palco& palco) {
    return palco.isPlayer(palco.berlinda[1]) || palco.isPlayer(palco.berlinda[2]) ||
           palco.isPlayer(palco.berlinda[3]);
}

bool checarBerlinda(const Palco& palco) {
    return playerInDungeon(palco) || palco.isPlayer(palco.rei) || palco.isPlayer(palco.principe);
}

bool carrascoOk(const Palco& palco) {
    return contains(palco.jogadores, palco.carrasco);
}

void queueTalk(Palco& palco) {
    if (!palco.jogadores.empty()) palco.notificar("talk", palco.random.pick(palco.jogadores));
}

void removerN(Palco& palco) {
    palco.notificacao.clear();
    palco.notificou.clear();
}

void closeCeremony(Palco& palco) {
    // Queued before the hub is shown, so that abrirNota finds it on arrival.
    if (palco.inGame()) queueTalk(palco);
    palco.salvar();
    showInSilence(palco, "principal");
}

}  // namespace vorlane
