// The stages of the presenter's stage card that a week's queue holds.

#include <algorithm>

#include "platform/assets.h"
#include "platform/strings.h"
#include "presenter/stage_card.h"

namespace vorlane {
namespace {

// The text "presenter/stories" needs at least this many entries, because historia() reads them by
// number up to this one.
constexpr int kStories = 75;

/// The winning share of a public vote, with its words.
std::string drawShare(Random& random) {
    return std::to_string(random.between(50, 79)) + "% DOS VOTOS";
}

/// Fills a story's three name slots. One that quotes the event log has a fallback for an empty log.
std::string tell(const Element& story, const Names& trio, Palco& palco) {
    // Having a "fallback" is what marks a story as one that quotes the event log.
    const bool quotes = story.has("fallback");
    std::string words = quotes && palco.a_acontecimentos.empty() ? story["fallback"] : story.text;
    // Slots are numbered from 1 and the trio from 0, so {1} takes trio[0].
    for (int slot = 1; slot <= 3; ++slot)
        words = replaced(words, "{" + std::to_string(slot) + "}", trio[slot - 1]);
    // The event goes in after the names, so anything in it that looks like a name slot stays as it
    // was logged.
    return quotes ? replaced(words, "{event}", palco.random.pick(palco.a_acontecimentos)) : words;
}

}  // namespace

void PresenterStageCard::inicio() {
    removeHead();
    clip("ganhouponto").go(2);
    // The points are added ahead of the save, so that they are part of it.
    palco.a_pontos += 2;
    palco.effect(sounds::palmas);
    palco.salvar2();
}

void PresenterStageCard::historia() {
    // The cards and the slots below read three names without a further check, so a smaller house
    // must leave here.
    if (palco.a_jogadores.size() < 3) return passOn();
    palco.effect(sounds::sine);
    const Names trio = palco.random.shuffled(palco.a_jogadores);
    for (int k = 1; k <= 3; ++k) card("icone" + std::to_string(k)).showMember(trio[k - 1]);

    // Each of the player's own lines takes the place of one written story, from the first on.
    const int own = static_cast<int>(palco.a_historia.size());
    // The range always spans 75 numbers. With 2 lines of the player's own it runs from 3 to 77: 3
    // to 75 are written stories, 76 and 77 mean an own line, and stories 1 and 2 drop out. With no
    // own lines it is 1 to 75.
    const int number = palco.random.between(own + 1, own + kStories);
    // The number decides only the kind of story here; which of the player's lines is told is a
    // separate draw.
    if (number > kStories) {
        setText("texto",
                trio[0] + ", " + trio[1] + " e " + trio[2] + " " + palco.random.pick(palco.a_historia));
    } else {
        const Element& story = texts("presenter/stories").children.at(number - 1);
        setText("texto", tell(story, trio, palco));
        dress(story);
    }
    removeHead();
}

/// Crowns a king and names a jester, behind the choice of the trial. False when the house has no two members.
bool PresenterStageCard::holdTrial() {
    if (palco.a_jogadores.size() < 2) return false;
    palco.panel("abrirelenco").go("prova");
    // This reorders the house list itself, so its first two entries are a random pair of different
    // members, and the new order stays for whatever reads the list next.
    palco.random.sortear(palco.a_jogadores);
    palco.a_rei = palco.a_jogadores[0];
    palco.a_bobo = palco.a_jogadores[1];
    card("icone1").showMember(palco.a_rei).mark(Mark::king);
    card("icone2").showMember(palco.a_bobo);
    return true;
}

void PresenterStageCard::rei() {
    // When holdTrial() returns false it has changed nothing, so an earlier king and jester stay in
    // place.
    if (!holdTrial()) return passOn();
    setText("texto", palco.a_rei + " VENCEU A PROVA E " + palco.a_bobo + " GANHOU O CHAPÉU DO BOBO");
    removeHead();
    palco.effect(sounds::somestrela);
}

void PresenterStageCard::vergonha() {
    if (!holdTrial()) return passOn();
    // The jester is jailed before dungeonNames() is read, so that the list on the card includes
    // them.
    jail(palco.a_bobo);
    card("icone2").mark(Mark::dungeon);
    setText("texto", palco.a_rei + " VENCEU A PROVA E " + palco.a_bobo + " ENTROU PARA O CALABOUÇO");
    setText("texto2", "ESTÃO NO CALABOUÇO: " + dungeonNames());
    removeHead();
    palco.effect(sounds::somestrela);
}

void PresenterStageCard::bobo() {
    // The jester may have left the house since the trial, or none may be named. The name is then
    // cleared and the stage is skipped.
    if (!contains(palco.a_jogadores, palco.a_bobo)) {
        palco.a_bobo.clear();
        return passOn();
    }
    card("icone1").showMember(palco.a_bobo);
    // Honour and shame are equally likely. Honour clears the jester's name, so this stage passes
    // on until someone is named again.
    if (palco.random.draw(2) == 1) {
        clip("desfecho").go("honra");
        setText("texto", "GANHOU HONRA E VOLTOU PARA A CORTE!");
        palco.a_bobo.clear();
    } else {
        clip("desfecho").go("vergonha");
        jail(palco.a_bobo);
        card("icone1").mark(Mark::dungeon);
        setText("texto", "GANHOU VERGONHA E ENTROU NO CALABOUÇO!");
        setText("texto2", "ESTÁ NO CALABOUÇO: " + dungeonNames());
    }
    removeHead();
    palco.effect(sounds::sompiada);
}

void PresenterStageCard::principe() {
    const std::string prince = drawCommoner();
    if (!isSomeone(prince)) return passOn();
    palco.a_principe = prince;
    card("icone1").showMember(prince);
    // The giver is the third entry of the house list. A shorter list has none, and then the plain
    // text without a giver is shown even if the draw called for a gift.
    const std::string giver = nameAt(palco.a_jogadores, 2);
    const bool given = palco.random.draw(2) == 1 && isSomeone(giver);
    setText("texto", given ? giver + " DEU A IMUNIDADE PARA " + prince : "GANHOU A IMUNIDADE");
    removeHead();
    palco.effect(sounds::somestrela);
}

std::string PresenterStageCard::drawNominee() {
    // The prince is immune and the king cannot be named, so a house of just these two leaves
    // nobody. Callers therefore test the result with isSomeone() before they jail anyone.
    return palco.random.pick(without(palco.a_jogadores, {palco.a_principe, palco.a_rei}));
}

void PresenterStageCard::torre() {
    const std::string voted = drawNominee();
    if (!isSomeone(voted)) return passOn();
    jail(voted);
    card("icone1").showMember(voted).mark(Mark::dungeon);
    setText("texto", "O CASTELO VOTOU EM " + voted + " NA TORRE DA DECISÃO");
    setText("texto2", "ESTÃO NO CALABOUÇO: " + dungeonNames());
    removeHead();
    palco.effect(sounds::someliminado);
}

void PresenterStageCard::decisao() {
    // This is set before the checks, so it holds even when the stage is passed on for want of a
    // king or a nominee.
    palco.a_finaleira = 1;
    const std::string nominee = drawNominee();
    if (!isSomeone(palco.a_rei) || !isSomeone(nominee)) return passOn();
    jail(nominee);
    card("icone1").showMember(palco.a_rei).mark(Mark::king);
    card("icone2").showMember(nominee).mark(Mark::dungeon);
    setText("texto", palco.a_rei + " INDICOU " + nominee + " PARA O CALABOUÇO");
    setText("texto2", "ESTÃO NO CALABOUÇO: " + dungeonNames());
    removeHead();
    palco.effect(sounds::somestrela);
}

void PresenterStageCard::votacao() {
    if (palco.a_calabouco.empty()) return passOn();
    // Shuffling and then taking the last entry draws a random prisoner and removes them in one go.
    // A lone prisoner is always the one eliminated.
    palco.random.sortear(palco.a_calabouco);
    const std::string a_perdeu = palco.a_calabouco.back();
    palco.a_calabouco.pop_back();
    // The loser is already off the list at this point, so the dungeon is freed with only the
    // survivors in it.
    freeDungeon();
    dismiss(a_perdeu, "a eliminação de ");
    setText("texto", "O PÚBLICO ELIMINOU " + a_perdeu + " COM " + drawShare(palco.random));
    showHeadcount();
    removeHead();
    palco.effect(sounds::someliminado);
}

void PresenterStageCard::vorlane() {
    // The podiums of missing finalists go, and the others close up about the middle.
    const auto podium = [this](int k) -> Node& { return *child("icone" + std::to_string(k)).parent(); };
    // More than three members count as three, so this runs from 0 for a full final to 3 for an
    // empty house.
    const int missing = 3 - std::min(3, static_cast<int>(palco.a_jogadores.size()));
    // Half a podium's spacing for each missing finalist, measured before the loop moves anything.
    // With podiums at 100, 300 and 500 and two finalists, the shift is 100: the first two land on
    // 200 and 400, centred on 300, and the third is hidden because 3 + 1 exceeds 3.
    const double shift = missing * (podium(2).x() - podium(1).x()) / 2;
    for (int k = 1; k <= 3; ++k) {
        card("icone" + std::to_string(k)).showMember(nameAt(palco.a_jogadores, k - 1));
        podium(k).moveBy({shift, 0}).setVisible(k + missing <= 3);
    }
    setText("texto", "E CHEGOU A GRANDE FINAL! COM " + drawShare(palco.random) + ", VORLANE É...");
    removeHead();
}

void PresenterStageCard::vorlane2() {
    // The winner is whoever this shuffle puts first, whatever order the podiums showed.
    palco.random.sortear(palco.a_jogadores);
    card("icone1").showMember(nameAt(palco.a_jogadores, 0)).mark(Mark::king);
    setText("texto", "É VORLANE!");
    palco.effect(sounds::palmas);
    // This changes ahead of the save below, so that the save includes it.
    palco.a_ativo = 1;
    // Reached by Continue, no Advance would save the end, and the season could crown someone else.
    palco.salvar2();
}

}  // namespace vorlane
