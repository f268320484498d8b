/*
 * Runs a timed minigame with one of three chores drawn at random. The chore's handlers call count,
 * which moves the progress display, while a ticker on the clock lowers palco.tempo and calls judge
 * when it runs out. Reaching the goal early does not end the task: the result is settled only at
 * zero.
 */
#include "core/view.h"
#include "core/widgets.h"
#include "platform/stage.h"

namespace vorlane {

/// The week's household chore: fifteen seconds to scrub a cauldron, draw water or flip an egg.
class WeeklyTask : public View {
    using View::View;

    enum Chore { sponge = 1, well, egg };

    void setUp() override {
        // Marks the chore as started; judge raises it to 2 on success, and the weekly video sets
        // it back to 0.
        palco.feztarefa = 1;
        palco.loop(sounds::musicaprova2);
        palco.tempo = 15;
        // Drawn before the set-up calls and showProgress, since goal and share depend on it.
        chore_ = static_cast<Chore>(palco.random.draw(3));

        Clip& tarefamc = clip("tarefamc");
        if (chore_ == sponge) setUpSponge(tarefamc);
        if (chore_ == well) setUpWell(tarefamc);
        if (chore_ == egg) setUpEgg(tarefamc);
        showProgress();

        Clip& clock = clip("relogiotarefa");
        clock.child("texto").setText(palco.tempo);
        clock.thisPage().every(kTicksPerSecond, [this, &clock] {
            clock.child("texto").setText(--palco.tempo);
            if (palco.tempo < 1) judge(clock);
        });
    }

    void setUpSponge(Clip& action) {
        action.child("bt").onTap([this, &action] {
            action.clip("esponja").replay(2);
            count();
            // Runs after count, so the dirt fades with this very scrub: 17 of 51 leaves an opacity
            // of about 0.67.
            action.child("bt.sujeira").setAlpha(1 - share());
        });
    }

    /// The bucket goes down over pages 3 to 5, and comes up full over pages 6 to 9.
    void setUpWell(Clip& action) {
        action.onPage(2, [&action] { action.child("bt2").onTap([&action] { action.play(3); }); });
        action.onPage(5, [this, &action] {
            action.stop();
            action.child("bt3").onTap([this, &action] {
                count();
                action.play(6);
            });
        });
        // Returning to page 2 allows the next draw. A bucket therefore takes two taps, one to
        // lower it and one to raise it, and only the second counts.
        action.onPage(9, [&action] { action.go(2); });
        action.go(2);
    }

    /// The egg flies round pages 10 to 31, and answers from the top of its first flight on.
    void setUpEgg(Clip& action) {
        action.onPage(20, [this, &action] {
            action.child("bt5").onTap([this, &action] {
                action.child("bt5.ovo").animate("flip");
                count();
            });
        });
        action.onPage(31, [&action] { action.play("ovo"); });
        action.play("ovo");
    }

    int goal() const { return chore_ == sponge ? 51 : 10; }
    // Actions beyond the goal still show in the text, as in "12 / 10", but the meter stops at
    // full.
    double share() const { return std::min(1.0, 1.0 * tarefinha_ / goal()); }

    void count() {
        ++tarefinha_;
        showProgress();
        child("feitas").animate("bump");
    }

    void showProgress() {
        get<Meter>("progresso").fill(share());
        setText("feitas", std::to_string(tarefinha_) + " / " + std::to_string(goal()));
    }

    // Settles the chore once the time is up. Moving the clock to page 2 leaves the page that holds
    // the ticker, and the reward is written before salvar so that it is stored with the result.
    void judge(Clip& clock) {
        const bool done = tarefinha_ >= goal();
        clip("tarefamc").stop();
        clock.go(2);
        clock.clip("desfecho").go(done ? "feita" : "faltou");
        clock.child("texto").setText(done ? "BOM TRABALHO!" : "0");
        if (done) {
            palco.pontos = 10;
            palco.feztarefa = 2;
        }
        clock.child("bt").onTap([this] { palco.show("principal"); });
        palco.salvar();
        palco.mutar();
    }

    Chore chore_ = sponge;
    int tarefinha_ = 0;  ///< Actions completed.
};

template Maker make<WeeklyTask>;

}  // namespace vorlane
