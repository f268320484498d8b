/*
 * Repeats one turn until fewer than two candidates are left. checarprincipe draws the result and
 * the spinner, spin turns the wheel to match, applyResult takes someone out, and the "final" page
 * calls checarprincipe again. The wheel therefore only displays a result that is already fixed.
 * When the player falls out, the loop halts at the start of the next turn until the owner calls
 * watch or skip; start must come first, as it supplies the candidates and the callbacks.
 */
#include "court/prince_roulette.h"

#include "core/cast.h"
#include "core/cast_grid.h"
#include "court/court.h"

namespace vorlane {
namespace {

constexpr int kIdle = 1;
constexpr int kSpinning = 2;
constexpr int kStopped = 3;
constexpr double kSectorDegrees = 45;

}  // namespace

void PrinceRoulette::setUp() {
    onPage(kSpinning, [this] { spin(); });
    onPage(kStopped, [this] {
        holder().clip("status").go(es);
        beside("status").show();
        palco.effect(sounds::someliminado);
        // The result pages follow the stop page in the order of Result: spinnerFalls is 3 and
        // opens page 6.
        go(kStopped + es);
    });
    onPages(kStopped + firstFalls, kStopped + spinnerChooses, [this] { applyResult(); });
    onPage("final", [this] {
        beside("status").hide();
        beside("btgirar").hide();
        checarprincipe();
    });
}

void PrinceRoulette::start(Names candidates, Events events) {
    titulo = std::move(candidates);
    events_ = std::move(events);
    beside("btgirar").onTap([this] {
        beside("btgirar").hide();
        go(kSpinning);
    });
    checarprincipe();
}

void PrinceRoulette::watch() {
    // The halted turn is already prepared, with es and quemjoga set and minhavez moved on. It goes
    // straight to the spin, because another checarprincipe would pass over this spinner.
    titulares->show();
    pereliminado = false;
    go(kSpinning);
}

void PrinceRoulette::skip() {
    finish(palco.random.pick(titulo));
}

void PrinceRoulette::checarprincipe() {
    if (titulo.size() < 2) return finish(nameAt(titulo, 0));
    // Removals shorten the list between turns. With three left and minhavez at 3, the turn wraps
    // to position 0.
    if (minhavez >= std::ssize(titulo)) minhavez = 0;
    es = palco.random.draw(4);
    quemjoga = titulo[minhavez];
    rodadaprincipe();
    holder().get<Card>("icone").showMember(quemjoga).animate("bump");

    if (palco.isPlayer(quemjoga)) {
        go(kIdle);
        beside("btgirar").show();
        beside("texto").setText("GIRE A ROLETA");
    } else if (pereliminado) {
        go(kIdle);
        titulares->hide();
        events_.playerFell();
    } else {
        go(kSpinning);
    }
}

void PrinceRoulette::rodadaprincipe() {
    titulares = &CastGrid::open(palco, Grid::roulette, titulo);
    titulares->onEveryPick([this](const std::string& name) {
        if (playerChooses()) jogadoreliminou(name);
    });
    // Marks the current spinner, then advances, so minhavez already points to the next turn from
    // here on.
    titulares->cell(minhavez++).clip("indicador").go(2);
}

void PrinceRoulette::spin() {
    relogio = 2;
    // Results are 45 degrees apart, turned backwards: es 1 gives 0 degrees and es 4 gives -135.
    child("disco").setRotation((1 - es) * kSectorDegrees).animate("whirl");
    child("ponteiro").animate("clatter");
    palco.effect(sounds::sine);
    palco.effect(sounds::somacabou);
}

void PrinceRoulette::applyResult() {
    if (playerChooses()) {
        // With no clock set, the page waits for a pick on the grid, which arrives in
        // jogadoreliminou.
        relogio.reset();
        beside("texto").setText("ESCOLHA UM PARTICIPANTE");
        return;
    }
    // The last arm serves a computer spinner who may choose; the random pick can fall on the
    // spinner too.
    const std::string name = es == firstFalls     ? titulo.front()
                             : es == lastFalls    ? titulo.back()
                             : es == spinnerFalls ? quemjoga
                                                  : palco.random.pick(titulo);
    if (palco.isPlayer(name)) pereliminado = true;
    knockOut(name);
    relogio = 5;
}

// Taken by value, so removing the entry from titulo cannot alter the string that the lines below
// still use.
void PrinceRoulette::knockOut(std::string name) {
    removeName(titulo, name);
    titulares->get<Card>(name + ".icon").mark(Mark::out).animate("shake");
    beside("texto").setText(shownName(name) + " CAI FORA!");
    palco.effect(sounds::someliminado);
}

void PrinceRoulette::jogadoreliminou(const std::string& name) {
    knockOut(name);
    stepDown(palco, name);
    go("final");
}

void PrinceRoulette::finish(const std::string& winner) {
    CastGrid::close(palco, Grid::roulette);
    // The grid is closed, so the pointer is dropped before the winner is reported.
    titulares = nullptr;
    go(kIdle);
    events_.won(winner);
}

template Maker make<PrinceRoulette>;

}  // namespace vorlane
