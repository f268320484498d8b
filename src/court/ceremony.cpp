/*
 * Gives the ceremonies their shared staging: portraits, texts with names filled in, a row of cards
 * that can be shown, tapped or pointed at, and the way out. The screen calls `begin` on each
 * ceremony among its children. A ceremony then usually fills its row with `showRow` before it
 * offers it or points at it, since those steps use the cards as they stand.
 */
#include "court/ceremony.h"

#include "core/cast.h"
#include "core/navigation.h"
#include "platform/strings.h"

namespace vorlane {

/// The screen around a ceremony: its layout holds the setting and the panel, and the panel does the rest.
class CeremonyScreen : public Clip {
    void setUp() override {
        // By index, since a ceremony may open a grid on the screen as it begins.
        for (std::size_t i = 0; i < children().size(); ++i) {
            if (auto* ceremony = dynamic_cast<Ceremony*>(children()[i].get())) ceremony->begin();
        }
    }
};

Card& Ceremony::present(std::string_view portrait, std::string_view text, const std::string& member,
                        const Relations& badges) {
    setText(text, shownName(member));
    return card(portrait).showMember(member, badges);
}

// The first member replaces "@1", the second "@2". The result is written back over the marks, so
// filling the same words again finds nothing to replace.
void Ceremony::fillIn(std::string_view text, const Names& members) {
    std::string words = child(text).text();
    for (int number = 1; const std::string& member : members)
        words = replaced(words, "@" + std::to_string(number++), shownName(member));
    setText(text, words);
}

// Counts up from "be1" and stops at the first number that is missing or is not a card, so the
// numbering must have no gaps.
std::vector<Card*> Ceremony::row() const {
    std::vector<Card*> cards;
    while (auto* next = dynamic_cast<Card*>(find("be" + std::to_string(cards.size() + 1))))
        cards.push_back(next);
    return cards;
}

void Ceremony::showRow(const Names& members, const Relations& badges, Mark mark) {
    const std::vector<Card*> cards = row();
    const double pitch = cards.size() > 1 ? cards[1]->x() - cards[0]->x() : 0;
    // Cards without a member shift the row by half a card's distance each: four cards 100 apart
    // with three members move by 50, which centres the three. Members beyond the last card are not
    // shown.
    const double spare = std::max<double>(0, std::ssize(cards) - std::ssize(members));
    for (int index = 0; Card * each : cards) {
        const std::string member = nameAt(members, index++);
        each->showMember(member, badges).mark(mark);
        each->moveBy({spare * pitch / 2, 0}).setVisible(isSomeone(member));
    }
}

void Ceremony::offerRow(const std::function<void(const std::string&)>& pick) {
    // The name is copied from the card now, so the row must already show its members.
    for (Card* each : row()) each->onTap([pick, member = each->nome()] { pick(member); }).animate("pulse");
}

// Slots count from 1, as the cards' names do. The hand plays from `from` to `rest` and stops; the
// highlight then runs to its last page, which moves the ceremony on. Both handlers are set before
// the hand starts.
void Ceremony::pointAt(int slot, const Page& from, const Page& rest) {
    static constexpr Family<const char*, 4> kHighlights{
        {"escolhaUm", "escolhaDois", "escolhaTres", "escolhaQuatro"}};
    Clip& highlight = clip(kHighlights[slot]);
    highlight.setX(child("be" + std::to_string(slot)).x());
    highlight.onPage(highlight.pageCount(), [this] { next(); });

    Clip& hand = clip("mao2");
    hand.onPage(rest, [this, &hand, &highlight] {
        hand.stop();
        palco.effect(sounds::bop);
        highlight.play(2);
    });
    hand.play(from);
}

// The stage is stored before saving, so a loaded game resumes at the next one.
void Ceremony::leaveFor(int etapa) {
    palco.etapa = etapa;
    palco.salvar();
    showInSilence(palco, "principal");
}

template Maker make<CeremonyScreen>;

}  // namespace vorlane
