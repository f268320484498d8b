/*
 * Plays the episodes in a row, once for each of the three answers, and compares their length and
 * choice pages with the outlines below. read() turns the pages and gathers the choices, and the
 * test relaunches after each episode so that the totals and the next episode come from the stores.
 */
#include <algorithm>
#include <set>

#include "story_test.h"

namespace vorlane {
namespace {

// lastPage is one more than the last page that read() sees; choices holds the pages that show bt1,
// in order.
struct Outline {
    int lastPage;
    std::vector<int> choices;
};

// Row 0 is episode 1. The first thirteen rows hold 105 choices, and the single one in the last
// counts 3, hence the 108 expected at the end.
const std::vector<Outline> kOutlines = {
    {101, {7, 10, 12, 15, 34, 72, 78, 83, 86}},
    {139, {14, 42, 51, 61, 74, 88, 100}},
    {107, {11, 18, 21, 34, 51, 87}},
    {118, {15, 28, 31, 48, 70, 76, 78}},
    {112, {5, 13, 16, 29, 33, 35, 41, 67, 69, 83, 94}},
    {112, {8, 11, 43, 46, 48, 53, 59, 86}},
    {100, {6, 8, 24, 28, 33, 42, 49, 76, 79}},
    {97, {9, 20, 44, 47, 57, 64, 69, 89}},
    {113, {9, 11, 25, 45, 54, 76, 84, 108}},
    {119, {15, 17, 28, 50, 59, 65, 68, 76}},
    {122, {5, 7, 31, 40, 61, 71, 88, 90, 104, 109, 119}},
    {90, {11, 13, 28, 33, 43, 47, 83}},
    {80, {7, 16, 32, 37, 53, 63}},
    {86, {4}},
};

/// The whole story, giving the same answer to every choice.
class Playthrough : public StoryTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the episode shown, checking each page as a reader would. Returns its choice pages.
    std::vector<int> read() {
        std::vector<int> choices;
        while (inEpisode()) {
            // lastSeen is set inside the trace because page() no longer tells it once the episode
            // has closed.
            SCOPED_TRACE(screen() + " page " + std::to_string(lastSeen = page()));
            EXPECT_NE(line(), "");
            EXPECT_EQ(line().find('{'), std::string::npos);
            // The set lasts for all the episodes of a run, so a line repeated anywhere in the
            // story fails.
            EXPECT_TRUE(linesRead.insert(line()).second) << "said twice: " << line();
            EXPECT_EQ(blemishes(), Names{});
            if (find("bt1")) choices.push_back(page());
            turnPage(GetParam());
        }
        return choices;
    }

    bool crowned(const std::string& words) const {
        return std::ranges::any_of(linesRead, [&](const std::string& each) { return each.ends_with(words); });
    }

    std::set<std::string> linesRead;
    int lastSeen = 0;
};

TEST_P(Playthrough, ReachesItsEndingWithARestartAfterEveryEpisode) {
    const int answer = GetParam();
    Totals expected{};
    relaunch();
    for (int episode = 1; episode <= kEpisodes; ++episode) {
        const Outline& outline = kOutlines[episode - 1];
        beginNextEpisode();
        EXPECT_EQ(read(), outline.choices);
        EXPECT_EQ(lastSeen, outline.lastPage - 1);
        EXPECT_EQ(screen(), "abrirhistoria");

        relaunch();
        expected[answer - 1] += episode < kEpisodes ? static_cast<int>(outline.choices.size()) : 3;
        EXPECT_EQ(totals(), expected);
        // Ends the run if the menu has not moved on, as the next episode starts from its button.
        ASSERT_EQ(clip("telahi").page(), episode + 1);
    }
    EXPECT_EQ(expected[answer - 1], 108);
    EXPECT_EQ(crowned("com muito medo: TECA É VORLANE!"), answer == 1);
    EXPECT_EQ(crowned("DO BRASIL: TECA É VORLANE!"), answer == 2);
    EXPECT_EQ(crowned("GERTRUDES É VORLANE!"), answer == 3);
    EXPECT_EQ(palco().c[31], answer == 2 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(CombatEmotionPlant, Playthrough, testing::Values(1, 2, 3));

}  // namespace
}  // namespace vorlane
