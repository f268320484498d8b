/*
 * Plays an episode as a chain of page arrivals: a page dresses the scene and writes its line, then
 * waits to be read or answered. An answer sets esc, which selects replies and toasts on later
 * pages, and raises one of three trait counters. The last page settles those counters and saves.
 * The helpers for votes, picks and challenges take over single pages, reusing present() or
 * playPage() for the common part.
 */
#include "story/episode.h"

#include <array>

#include "core/widgets.h"
#include "platform/strings.h"

namespace vorlane {

Episode::Episode(Palco& root, int number, std::string field)
    : View(root), number_(number), field_(std::move(field)), script_(Script::of(number)) {}

void Episode::setUp() {
    setPageCount(script_.pageCount());
    setText("capitulo", "EPISÓDIO " + std::to_string(number_));
    setText("titulo", script_.title);
    clip("msg").onPage(2, [this] { setText("msg.texto", mensagem); });

    // The last page is left out because reaching it runs finish(): of 100 pages, 1 to 99 are
    // played.
    onPages(1, pageCount() - 1, [this] { playPage(); });
    onPage(pageCount(), [this] { finish(); });
    // Comes last so that an episode's own handlers take their pages over from the general ones
    // above.
    setUpInteractions();
}

void Episode::playPage() {
    present();
    const ScriptPage& current = script_.page(page());
    if (current.answers.empty()) {
        thisPage().add("readOn");
    } else {
        offerChoice(current);
    }
}

void Episode::present() {
    const ScriptPage& current = script_.page(page());
    scene_.show(current);
    // The last played page fills the meter: with 101 pages, page 50 gives 0.5 and page 100 gives
    // 1. Without the cast, integer division would give 0 until then.
    get<Meter>("andamento").fill(static_cast<double>(page()) / (pageCount() - 1));

    const std::string* reply = lineAfter(current.replies, esc);
    setText(field_, reply ? *reply : current.line).animate("newLine");
    if (const std::string* toast = lineAfter(current.toasts, esc)) {
        // Stored before the replay, because page 2 of the clip reads it on arrival.
        mensagem = *toast;
        clip("msg").replay(2);
    }
}

void Episode::offerChoice(const ScriptPage& choice) {
    // Until a button is tapped, esc reads as answer 3, so leaving the page without a tap selects
    // the replies for 3 but raises no trait.
    esc = 3;
    thisPage().add("answers");
    const std::array traits{&combate, &emocao, &planta};
    for (int answer = 1; int* trait : traits) {
        // Buttons count from 1 and answers from 0. A choice needs three answers, since at() throws
        // if one is absent.
        setText("bt" + std::to_string(answer), choice.answers.at(answer - 1)).onTap([this, answer, trait] {
            *trait += weight;
            // Set before next(), as the page that follows picks its reply by it.
            esc = answer;
            next();
        });
        ++answer;
    }
}

void Episode::onInteraction(int number, Action wire) {
    onPage(number, [this, wire = std::move(wire)] {
        present();
        wire();
    });
}

void Episode::onPick(int number, const Names& controls) {
    onInteraction(number, [this, controls] {
        for (const std::string& control : controls) onTap(control, [this] { next(); });
    });
}

void Episode::onVote(int number, const Names& controls, const std::string& counted, int& votes) {
    // The count is held by reference and changed at the tap, so it has to outlive this call; the
    // episodes pass their own members.
    onInteraction(number, [this, controls, counted, &votes] {
        for (const std::string& control : controls) {
            onTap(control, [this, counts = control == counted, &votes] {
                if (counts) ++votes;
                next();
            });
        }
    });
}

void Episode::onChallenge(int number, const std::string& button, int taps) {
    onInteraction(number, [this, button, taps] {
        get<Meter>("esforco").fill(0);
        // Each arrival starts a new count at 0, shared by any copies of the handler. With 10 taps,
        // the ninth fills the meter to 0.9 and the tenth moves on.
        onTap(button, [this, taps, made = std::make_shared<int>(0)] {
            if (++*made >= taps) return next();
            get<Meter>("esforco").fill(static_cast<double>(*made) / taps);
            child("alvo").animate("shake");
        });
    });
}

void Episode::onTally(int number, const int& votes) {
    onPage(number, [this, &votes] {
        // playPage() writes the page's ordinary line, so the tally has to be written after it.
        playPage();
        sayTally(votes);
    });
}

void Episode::sayTally(int votes) {
    setText(field_, replaced(script_.page(page()).tally, "{votos}", std::to_string(votes)));
}

void Episode::addToTotals() {
    palco.hcombate += combate;
    palco.hemocao += emocao;
    palco.hplanta += planta;
}

void Episode::finish() {
    // Totals and the next episode's number have to be in place before salvar3(), or the save would
    // lack them.
    settle();
    palco.hepisodio = number_ + 1;
    palco.salvar3();
    palco.show("abrirhistoria");
}

}  // namespace vorlane
