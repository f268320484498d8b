#pragma once

#include "core/view.h"

namespace vorlane {

class Minigame;

/// The clock on every minigame (`tempo_375`): it explains the trial, counts `tempo` down at a step every 31
/// ticks, and hands over to the result, or pays a practice run.
class TrialClock : public View {
public:
    using View::View;

    /// What the start button does.
    void iniciarprova();

private:
    void setUp() override;
    void arrive();
    void explain();
    void countIn();
    void showTime();
    void timeOut();
    void handOver();
    void payPractice();
    Minigame& game() const;
};

}  // namespace vorlane
