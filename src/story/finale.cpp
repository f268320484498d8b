#include "story/episode.h"

namespace vorlane {

/// Episode 14. Its one choice weighs three; then the story's totals pick one of three endings, which all run
/// into the epilogue.
class StoryFinale : public Episode {
public:
    explicit StoryFinale(Palco& root) : Episode(root, kEpisodes) { weight = 3; }

private:
    enum class Ending { emotion = 1, combat, plant };

    void setUpInteractions() override {
        addLabel("final2", 32);
        addLabel("final3", 46);
        addLabel("epilogo", 59);

        onPage(11, [this] {
            addToTotals();
            afinal = earnedEnding();
            next();
        });
        onPage(17, [this] {
            if (afinal == Ending::emotion) return next();
            go(afinal == Ending::combat ? "final2" : "final3");
        });
        onPage(25, [this] {
            playPage();
            if (palco.conquistar(31)) palco.salvar();
        });
        for (int endOfEnding : {31, 45}) onPage(endOfEnding, [this] { go("epilogo"); });
    }

    /// The totals were added before the ending was picked.
    void settle() override {}

    /// Any tie at the top goes to the plant, even when the plant's own total is the smallest.
    Ending earnedEnding() const {
        if (palco.hemocao > palco.hcombate && palco.hemocao > palco.hplanta) return Ending::emotion;
        if (palco.hcombate > palco.hemocao && palco.hcombate > palco.hplanta) return Ending::combat;
        return Ending::plant;
    }

    Ending afinal = Ending::plant;
};

template Maker make<StoryFinale>;

}  // namespace vorlane
