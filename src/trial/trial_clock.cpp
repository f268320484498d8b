/*
 * Takes a trial from its explanation on page 2 through the count-in on page 3 to a countdown that
 * loops between pages 58 and 89, then on to "acabou" and the hand-over on page 141. The pages
 * drive everything: each handler does its step and either lets the clip run on or sends it
 * elsewhere. The countdown lives in the shared `palco.tempo`, and the minigame that holds the
 * clock is told of the count-in, the start and the end.
 */
#include "trial/trial_clock.h"

#include <algorithm>

#include "core/cast.h"
#include "platform/stage.h"
#include "trial/minigame.h"

namespace vorlane {

const Catalog& trialCatalog();

namespace {

/// The ticks for which what ended a trial early, such as a crash, stays in sight before the end's banner.
constexpr int kEarlyEndInSight = 30;

}  // namespace

void TrialClock::setUp() {
    for (const Page& entry : {Page(1), Page("provadorei"), Page("imune")})
        onPage(entry, [this] { arrive(); });
    onPage(2, [this] { explain(); });
    onPage(3, [this] { countIn(); });
    onPage(11, [this] { palco.pausa = false; });
    onPage(57, [this] { game().onStart(); });
    onPage(58, [this] { showTime(); });
    // Closes the loop: a step is taken off and the clip returns to 58, where showTime decides
    // whether to go round again.
    onPage(89, [this] {
        --palco.tempo;
        play(58);
    });
    onPage("acabou", [this] { timeOut(); });
    onPage(141, [this] { handOver(); });
    onPage("treino", [this] { payPractice(); });
    onPage("fimdotreino", [this] { palco.show(palco.semana > 0 ? "principal" : "selecao"); });
}

void TrialClock::arrive() {
    setText("textotempo", std::max(0, palco.tempo));
    palco.inGame() ? go(2) : play("acabou");
}

void TrialClock::explain() {
    Clip& ex = clip("ex");
    int pages = 0;
    // Only minigames take a number, so the second minigame in the catalogue labels page 2 even if
    // other entries stand before it. The labels must exist before the jump to the screen's own
    // label below.
    for (const CatalogEntry& entry : trialCatalog()) {
        if (entry.kind == CatalogEntry::minigame) ex.addLabel(entry.name, ++pages);
    }
    ex.setPageCount(pages);
    ex.go(palco.screenLabel());

    // The guests share one minigame, and whoever heads the list of trials hosts it.
    std::string host = element()["host"].empty() ? palco.screenLabel() : element()["host"];
    // In practice the list of trials is not consulted, so a host who is no character falls through
    // to "Apresentador".
    if (!isCharacter(host) && !palco.treinar) host = nameAt(palco.provas, 0);
    card("ex.icone").showMember(isCharacter(host) ? host : "Apresentador");
    setText("ex.meta",
            "META: " + std::to_string(palco.limitepontos) + (palco.limitepontos == 1 ? " PONTO" : " PONTOS"));
    onTap("bt", [this] { iniciarprova(); });

    const std::string& link = element()["link"];
    if (link.empty()) return;
    promotion("ex.bt", link);
    if (element().flag("hush")) {
        onTap("ex.bt", [this, link] {
            palco.silence();
            palco.openLink(link);
        });
    }
}

void TrialClock::iniciarprova() {
    // With `tempo` at 0 the countdown lasts one step: page 58 shows 0, and the next pass finds -1.
    if (palco.poderativado == 2) palco.tempo = 0;
    play(3);
}

void TrialClock::countIn() {
    setText("textotempo", std::max(0, palco.tempo));
    const int isi = palco.random.draw(2);
    if (palco.musica == 1) palco.mutar();
    palco.loop(isi == 1 ? sounds::musicaprova : sounds::musicaprova2);
    game().onCountIn();
}

// From 2 the passes show 2, 1 and 0, and the pass at -1 leaves for "acabou". Zero thus stays up
// for a whole step, and the clamp keeps -1 out of the text.
void TrialClock::showTime() {
    setText("textotempo", std::max(0, palco.tempo));
    if (palco.tempo < 11) {
        clip("fundotempo").go(2);
        child("textotempo").animate("bump");
    }
    if (palco.tempo < 0) play("acabou");
}

void TrialClock::timeOut() {
    stage().endDrag();
    stage().cancelTap();
    palco.effect(sounds::somacabou);
    // Set before the two calls below, so that the score shown and the minigame's own ending work
    // from the same points.
    if (palco.simulado == 2 && palco.inGame()) palco.pontos = 15;
    game().showScore();
    game().onTimeOut();

    // The banner waits within the end's ticks, so that the end takes no longer for it.
    if (const auto ended = game().endedEarlyAt()) {
        // A trial that ended at tick 500 and gets here at 512 waits 500 + 30 - 512 = 18 ticks.
        // From tick 530 on nothing is left to wait for, and the banner keeps its normal timing.
        const int wait = static_cast<int>(*ended + kEarlyEndInSight - stage().now());
        if (wait > 0) {
            child("veu").animate("fade", wait);
            child("fimdaprova").animate("stamp", wait);
        }
    }
}

void TrialClock::handOver() {
    palco.mutar();
    palco.treinar ? go("treino") : palco.show("resultadoprova");
}

void TrialClock::payPractice() {
    setText("texto", palco.pontos);
    // The exchange empties the points as it pays them, so a repeated visit adds nothing. The text
    // has to be set before it, and the save comes after it to keep both values in step.
    palco.cache += std::exchange(palco.pontos, 0);
    relogio = 5;
    palco.salvar();
}

Minigame& TrialClock::game() const {
    // A cast to a reference throws std::bad_cast when the holder is not a minigame, so the clock
    // can only be placed on one.
    return dynamic_cast<Minigame&>(holder());
}

template Maker make<TrialClock>;

}  // namespace vorlane
