// The stages of the presenter's stage card that manipulations and quits put ahead of the queue.

#include "platform/assets.h"
#include "presenter/stage_card.h"

namespace vorlane {
namespace {

/// The herald's fates, which are also the pages of his outcome.
enum Fate { kCrown = 1, kDungeon, kImmunity, kPrize };

// The draw counts from 1, hence the subtraction: with 5 entries, a draw of 5 gives index 4. An
// empty list makes at() throw.
const Element& drawFrom(const std::string& list, Random& random) {
    const std::vector<Element>& entries = texts(list).children;
    return entries.at(random.draw(static_cast<int>(entries.size())) - 1);
}

}  // namespace

// Nobody leaves yet: the flag makes a_novasemana() open the next week with "desistência". A miss
// does not clear a flag set earlier, and several hits still bring one quit.
void PresenterStageCard::riskQuit(int oneIn) {
    if (palco.random.oneIn(oneIn)) palco.a_desistir = 1;
}

void PresenterStageCard::novo() {
    // Takes the name and empties the field, so the choice is spent even if the stage passes on.
    const std::string a_novo = std::exchange(a_aescolha, "");
    if (!addMember(palco.a_jogadores, a_novo)) return passOn();
    palco.effect(sounds::sine);
    riskQuit(5);
    card("icone1").showMember(a_novo);
    palco.a_acontecimentos.push_back("a entrada de " + a_novo);
    removeHead();
}

void PresenterStageCard::expulsao() {
    if (!contains(palco.a_jogadores, a_aescolha)) return passOn();
    palco.effect(sounds::someliminado);
    dismiss(a_aescolha, "a expulsão de ");
    setText("texto", "O REALITY EXPULSOU " + a_aescolha);
    showHeadcount();
    riskQuit(3);
    removeHead();
    // When the king goes, what is left of the week is replaced. The dungeon is freed because
    // a_novasemana() will clear its list, and a_finaleira refuses further manipulations until that
    // call resets it.
    if (a_aescolha != palco.a_rei) return;

    // Without its king the week has no vote.
    freeDungeon();
    palco.a_finaleira = 1;
    // Assigned after removeHead(), so the new queue keeps both of its stages.
    palco.a_etapa = {"história", "final"};
    setText("fala", "Trono vazio! Esta semana fica sem votação.");
}

void PresenterStageCard::desistencia() {
    // Cleared before the check, so a quit that passes on is not queued again next week. A house of
    // one keeps its last member.
    palco.a_desistir = 0;
    if (palco.a_jogadores.size() < 2) return passOn();
    palco.effect(sounds::someliminado);
    palco.random.sortear(palco.a_jogadores);
    // A copy, because dismiss() removes this very entry from the list.
    const std::string a_perdeu = palco.a_jogadores.front();
    dismiss(a_perdeu, "a desistência de ");
    setText("texto", "POR CONTA DOS ACONTECIMENTOS, " + a_perdeu + " DESISTE DO JOGO!");
    showHeadcount();
    removeHead();
}

// The herald is never the reigning king, so the dungeon fate cannot empty the throne, while the
// crown fate replaces whoever holds it.
void PresenterStageCard::arauto() {
    const std::string herald = drawCommoner();
    if (!isSomeone(herald)) return passOn();
    const int fate = palco.random.draw(4);
    palco.effect(sounds::somestrela);
    Card& portrait = card("icone1").showMember(herald);
    // The drawn number, 1 to 4, doubles as the page of "desfecho", so the order of Fate must match
    // those pages.
    clip("desfecho").go(fate);
    if (fate == kCrown) {
        palco.a_rei = herald;
        portrait.mark(Mark::king);
        setText("texto", herald + " GANHOU A COROA REAL!");
    } else if (fate == kDungeon) {
        // Jailed before the text is built, so the list of names includes the herald.
        jail(herald);
        portrait.mark(Mark::dungeon);
        setText("texto", "POR AZAR, " + herald + " ENTRA NO CALABOUÇO!");
        setText("texto2", dungeonNames() + " ESTÃO NO CALABOUÇO");
    } else if (fate == kImmunity) {
        palco.a_principe = herald;
        setText("texto", herald + " ESTÁ IMUNE!");
    } else {
        const Element& prize = drawFrom("presenter/prizes", palco.random);
        setText("texto", herald + " ganhou " + prize.text);
        setText("desfecho.premio", prize["prop"]);
    }
    removeHead();
}

// Needs no member, so it has no way to pass on. Apart from the queue, the risk of a quit is its
// only effect on the season.
void PresenterStageCard::caos() {
    palco.effect(sounds::bolha);
    const Element& mishap = drawFrom("presenter/mishaps", palco.random);
    setText("texto", mishap.text);
    dress(mishap);
    riskQuit(5);
    removeHead();
}

void PresenterStageCard::repescagem() {
    if (!contains(palco.a_eliminados, a_aescolha)) return passOn();
    palco.effect(sounds::sine);
    // The name must leave this list, because the cast panel checks it first and would still mark
    // the member as out.
    removeName(palco.a_eliminados, a_aescolha);
    addMember(palco.a_jogadores, a_aescolha);
    palco.a_acontecimentos.push_back("o retorno de " + a_aescolha);
    card("icone1").showMember(a_aescolha);
    setText("texto", a_aescolha + " ESTÁ DE VOLTA NA CORTE!");
    showHeadcount();
    riskQuit(5);
    removeHead();
}

}  // namespace vorlane
