/*
 * Plays the game through a Harness with weighted random taps, and throws as soon as a rule of the
 * game is broken. playUntil repeats move, which taps, checks, waits and checks again, until a
 * condition holds; seek uses the same loop with a condition that does the wanted tap itself.
 * appeal steers the choice of taps, so that play goes forward instead of leaving the season.
 * Between moves the player remembers how long it has had nothing to tap and which save it judged
 * last.
 */
#include "support/random_player.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/field_table.h"
#include "platform/stage.h"
#include "platform/strings.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {
namespace {

constexpr int kMostMoves = 20'000;
// Two minutes of game time, summed over the waits of successive moves that found nothing to tap.
constexpr int kMostIdleTicks = 120 * kTicksPerSecond;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// An empty cast passes. Doubles show as a set smaller than the list: A, B, A has three names but a
// set of two.
void requireEachOnce(const Names& cast) {
    require(std::ranges::all_of(cast, isSomeone), "nobody is in the cast: " + join(cast, ","));
    require(std::set(cast.begin(), cast.end()).size() == cast.size(),
            "a member is doubled: " + join(cast, ","));
}

template <class Fields>
void requireInRange(const Store& store) {
    // Serves just to build the table of fields. A key that the store lacks is accepted; a value
    // that the field would replace is not.
    Fields scratch;
    for (const Field& field : fieldTable(scratch)) {
        const auto found = store.data.find(field.key);
        if (found != store.data.end() && field.replaces(found->second))
            require(false,
                    store.name + " holds " + field.key + " = " + toJson(found->second) + ", out of range");
    }
}

/// What the game saves, a load must take whole.
void requireSavesInRange(const Palco& palco) {
    requireInRange<SeasonFields>(*palco.salvo);
    // The tables look at one field at a time, so values that are each in range are also judged
    // together as a season.
    require(judgeSeason(palco.salvo->data) == Reading::whole, "the saved cast does not make a season");
    requireInRange<ProfileFields>(*palco.progresso);
    requireInRange<PresenterFields>(*palco.salvo2);
    requireInRange<StoryFields>(*palco.salvo3);
}

}  // namespace

// Taps the first reachable control whose path has this ending. Until there is one, random moves
// carry the game on, so whatever stands in the way gets played through. appeal is not asked about
// the wanted control, which is how a route can tap btnovatemporada although random play avoids it.
void RandomPlayer::seek(const std::string& ending) {
    seeking_ = true;
    playUntil([&] {
        for (const Node* control : game_.listeners()) {
            // The added dots make the ending match whole names: "bt2" fits "telamodos.bt2" and a
            // bare "bt2", but not "xbt2".
            const auto point =
                ("." + control->path()).ends_with("." + ending) ? game_.reach(*control) : std::nullopt;
            if (!point) continue;
            game_.tap(*point);
            return true;
        }
        return false;
    });
    seeking_ = false;
}

// The condition is asked before each move, so no move is made when it already holds. The last
// check covers what the condition itself did, such as the tap in seek.
void RandomPlayer::playUntil(const std::function<bool()>& done) {
    for (int moves = 0; !done(); ++moves) {
        require(moves < kMostMoves, "the game does not come to an end");
        move();
    }
    check();
}

// Taps without judging: check is not called, and the bugs reported meanwhile are dropped so that a
// later check does not trip over them.
void RandomPlayer::flail(int moves) {
    for (; moves > 0; --moves) {
        tapSomething();
        wait(random_.oneIn(10) ? 300 : 15);
    }
    game_.takeBugs();
}

void RandomPlayer::move() {
    const bool tapped = tapSomething();
    check();
    // Mostly a person's pace, sometimes a hurry, sometimes a pause to watch; and little care for a minigame.
    int ticks = game_.find("temporizador") ? 40 : random_.between(4, 24);
    // About 4 moves in 100 wait 300 ticks and 16 wait a single one; the other 80 keep the pace
    // chosen above.
    if (random_.oneIn(5)) ticks = random_.oneIn(5) ? 300 : 1;
    idleTicks_ = tapped ? 0 : idleTicks_ + ticks;
    require(idleTicks_ < kMostIdleTicks, "nothing to tap and nothing under way");
    // The restart falls at a random tick after the tap, so it can cut into whatever the tap set
    // off. A restartEvery of 0 turns restarts off and keeps oneIn from being asked about 0.
    if (restartEvery > 0 && random_.oneIn(restartEvery)) {
        wait(random_.between(0, ticks));
        game_.restart();
    }
    wait(ticks);
    check();
}

// Each control draws -ln(1 - u) / weight and the smallest goes first, so the chance to lead is in
// proportion to the weight. With u = 0.5, weight 60 gives 0.012 and weight 1 gives 0.69. A weight
// of 0 is left out before the division. Returns false when nothing could be reached.
bool RandomPlayer::tapSomething() {
    // A weighted shuffle, so that only the controls tried need the costly search for an uncovered point.
    std::vector<std::pair<double, const Node*>> order;
    for (const Node* control : game_.listeners()) {
        if (const double weight = appeal(*control); weight > 0)
            order.emplace_back(-std::log(1 - random_.real()) / weight, control);
    }
    std::ranges::sort(order, {}, &std::pair<double, const Node*>::first);
    for (const auto& [turn, control] : order) {
        const auto point = game_.reach(*control);
        if (!point) continue;
        game_.tap(*point);
        // The words bring accents, quotes, braces and an emoji to whatever stores or draws them.
        if (game_.palco().stage().focus()) game_.type("Que situação, \"{né}\"? 🎉");
        // A second tap lands on whatever has come up there, unless that would abandon the game.
        const Node* next = game_.palco().stage().hit(*point);
        if (!seeking_ && random_.oneIn(8) && next && appeal(*next) > 0) game_.tap(*point);
        return true;
    }
    return false;
}

// The weight of a control in random play, where 0 means it is not tapped. The first rule that fits
// decides. The rules for single screens hold just for controls whose holder is the screen itself;
// those in panels and overlays fall through to the last line.
double RandomPlayer::appeal(const Node& control) const {
    const std::string& name = control.name();
    const bool ofTheScreen = &control.holder() == &game_.palco().screen();
    if (name == "btdeixar" || name == "btnovatemporada") return 0;
    if (game_.screen() == "inicial" && ofTheScreen)
        return name == (game_.palco().a_ativo == 2 ? "btapresentador" : "jogarbt");
    // If "novo" is up beside one longer name and one short one, it leads with 60 out of 69.
    if (game_.screen() == "principal" && ofTheScreen) return name == "novo" ? 60 : name.size() > 4 ? 8 : 1;
    if (game_.screen() == "apresentador" && ofTheScreen) return name == "btcontinuartemporada" ? 1 : 0;
    if (game_.screen() == "temporada" && ofTheScreen) return name == "btavancar" ? 12 : 1;
    // Elsewhere than on the social page, this button abandons the set-up of a season.
    return name == "btmenu" && game_.screen() != "pc" ? 0 : 1;
}

void RandomPlayer::wait(int ticks) {
    for (; ticks > 0; --ticks) {
        game_.tick();
        if (afterTick) afterTick();
    }
}

void RandomPlayer::check() {
    const Palco& palco = game_.palco();
    const Names bugs = game_.takeBugs();
    require(bugs.empty(), join(bugs, "; "));
    if (judgeLooks) {
        const Names blemishes = game_.blemishes();
        require(blemishes.empty(), join(blemishes, "; "));
    }
    require(palco.notificacao.size() == palco.notificou.size(), "the notification lists are out of step");
    for (const Node* text : game_.visibleTexts()) {
        require(text->text().find("Avatar") == std::string::npos,
                text->path() + " calls Ilvano by his inner name: " + text->text());
    }
    requireEachOnce(palco.a_jogadores);
    if (palco.semana > 0) requireEachOnce(palco.jogadores);
    // Judging every store takes longer than a move, so each save is judged once.
    if (std::exchange(judgedFlushes_, game_.memory.flushes) != game_.memory.flushes)
        requireSavesInRange(palco);
    if (game_.screen() == "principal") checkCast();
}

// Compares the lists of members with the seats. Members set aside by the curse, a nomination or
// the role of bobo are added first, so that they do not count as lost.
void RandomPlayer::checkCast() const {
    const Palco& palco = game_.palco();
    Names present = palco.jogadores;
    if (palco.temmaldicao == 2) addMember(present, palco.amaldicoado);
    if (palco.etapa != Etapa::provaDoRei) {
        for (const std::string& nominee : nominees(palco)) addMember(present, nominee);
        if (palco.etapa == Etapa::bobo) addMember(present, palco.bobo);
    }
    for (int k = 1; k <= kSeats; ++k) {
        if (!isSomeone(palco.p[k])) continue;
        if (palco.situacao[k] == 1) require(contains(present, palco.p[k]), palco.p[k] + " is lost");
        // Tested against jogadores, not present, since a nominee already marked as out may still
        // be among those added above.
        if (palco.situacao[k] == 2)
            require(!contains(palco.jogadores, palco.p[k]), palco.p[k] + " is out, yet plays");
    }
    // Nominees are not added at this stage, so the count is jogadores plus a cursed member, if
    // any: seven and one apart from them need a pptotal of 8.
    if (palco.etapa == Etapa::provaDoRei) {
        require(std::ssize(present) == palco.pptotal,
                std::to_string(palco.pptotal) + " should be left: " + join(present, ","));
    }
}

}  // namespace vorlane
