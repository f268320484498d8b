/*
 * Supplies what the audience polls share: the size of the audience, the split of its votes, the
 * cards that show them and the course of a dungeon poll. DungeonPoll::open seats the nominees and
 * starts the presenter's clip, whose pages then lead: the spectator page may halt for an
 * invitation, "resultado" brings the suspense and the last page triggers the reveal. seat must
 * come before any cardOf, which finds a card through the stored slots.
 */
#include "votes/poll.h"

#include "core/cast.h"
#include "platform/strings.h"
#include "season/season.h"

namespace vorlane {
namespace {

constexpr int kSpectatorPage = 149;
constexpr int kLastPage = 266;

}  // namespace

void drawAudience(Palco& palco) {
    palco.opublico = 20'000'000 + palco.random.between(0, 20'404);
}

// The first share belongs to the winner. Two members split from 51/49 to 80/20. With three, a
// first share of 61 leaves 39, split as 26 and 13 in either order; even at the lowest, 46, the
// runner-up gets no more than 36.
std::vector<double> drawShares(Random& random, int members) {
    if (members < 2) return {100};
    if (members == 2) {
        const double per1 = 50 + random.draw(30);
        return {per1, 100 - per1};
    }
    const double per1 = 45 + random.draw(50);
    const double voter = (100 - per1) / 3;
    if (random.oneIn(2)) return {per1, 2 * voter, voter};
    return {per1, voter, 2 * voter};
}

void PollCard::awaitResult() {
    child("nome").setText(shownName(nome()));
    child("texto").setText("").hide();
}

void PollCard::showResult(double percent, int opublico, const char* outcome) {
    share(decimal(percent) + "%");
    // The cast drops fractions of a vote, so the counts on the cards can add up to slightly less
    // than the audience.
    child("texto").setText(centenar(static_cast<long long>(percent / 100 * opublico)) + " VOTOS").show();
    clip("clima").go(outcome);
}

void PollScreen::seat(const Names& slots, const Relations& badges) {
    slots_ = slots;
    showInRow(*this, "be", slots, badges);
    for (const std::string& name : occupants(slots)) cardOf(name).awaitResult();
}

PollCard& PollScreen::cardOf(const std::string& name) const {
    // The name must be seated: an absent one has place -1 and would ask for card "be0".
    return get<PollCard>("be" + std::to_string(placeOf(slots_, name) + 1));
}

void DungeonPoll::open(int count, const Relations& badges, const char* prompt) {
    palco.mutirao = 2;
    drawAudience(palco);
    relatos();
    seat(dungeonSlots(palco, count), badges);
    const Names nominated = occupants(slots());
    // The count rises only when the player is nominated, because && stops before it otherwise; the
    // twentieth time earns the achievement.
    if (contains(nominated, palco.jogador) && ++palco.fuiberlinda > 19) palco.conquistar(12);
    for (const std::string& name : nominated) cardOf(name).onTap([this] { proxapre(); });

    Clip& apresentador = clip("apresentador");
    // The handler keeps only the pointer `prompt`, so its text must outlive this call, as a string
    // literal does.
    apresentador.onPage(kSpectatorPage, [this, &apresentador, prompt] {
        if (palco.inGame() || occupants(slots()).empty()) return;
        apresentador.stop();
        apresentador.child("convite").show();
        apresentador.child("fala").hide();
        setText("texto", prompt).show();
    });
    apresentador.onPage(kLastPage, [this, &apresentador] {
        apresentador.stop();
        // The flag is set before reveal runs, so reaching the last page again does not reveal
        // twice.
        if (!std::exchange(revealed_, true)) reveal();
    });
    apresentador.play();
}

void DungeonPoll::announce(double percent, const char* verb) {
    const std::string line = "E COM " + decimal(percent) + "% DOS VOTOS, O PÚBLICO " + verb + "...";
    // Only registers the line, so it has to be called before the presenter reaches "resultado".
    clip("apresentador").onPage("resultado", [this, line] {
        setText("texto", "").hide();
        setText("apresentador.texto", line);
        for (const std::string& name : occupants(slots())) cardOf(name).clip("clima").go("suspense");
    });
}

void DungeonPoll::relatos() {
    if (palco.isPlayer(palco.rei)) ++palco.eurei;
    if (palco.isPlayer(palco.principe)) ++palco.euprincipe;
    if (playerInDungeon(palco)) ++palco.eucalabouco;
}

void DungeonPoll::proxapre() {
    // A tap only skips ahead: it neither rewinds the suspense nor replays the result.
    Clip& apresentador = clip("apresentador");
    // The spectator page itself is included, so a tap also gets a poll moving that has halted
    // there.
    if (apresentador.page() <= kSpectatorPage) apresentador.play("resultado");
}

// One condition is enough, and the limits are strict: exactly 600,000 followers do not save the
// player.
bool DungeonPoll::salvarjogador() const {
    return (palco.modovoto == 1 && palco.seguidores > 600'000) || palco.carta == 5 ||
           (palco.modovoto == 2 && palco.afpublico > 69);
}

std::string DungeonPoll::takeCampaign() {
    // The choice counts from 1 and is cleared as it is read, so one campaign serves one poll.
    return nameAt(slots(), std::exchange(palco.escolhamutirao, 0) - 1);
}

void DungeonPoll::countCampaign() {
    if (++palco.engajamento > 49) palco.conquistar(30);
}

void DungeonPoll::conclude(const std::string& line) {
    setText("texto", line).show();
    child("btContinuar").show();
    palco.jingle(sounds::derrota);
}

template Maker make<PollCard>;

}  // namespace vorlane
