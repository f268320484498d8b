/*
 * Offers two different fates, applies the one the player taps, and pays rubies for it. Each card's
 * page number is its fate, which selects the price shown, the effect suffered and the amount paid.
 * The effect and the rubies are both in place before the hub is refreshed and the panel returns to
 * its first page.
 */
#include <algorithm>

#include "core/view.h"
#include "season/affinity.h"
#include "season/hub.h"
#include "season/season.h"

namespace vorlane {

/// Destiny mode's weekly dilemma: two fates out of eight, of which the player must take one, for rubies.
class DestinyPanel : public View {
    using View::View;

    // The order is shared with the card's pages and with kRubies, so a new fate needs its place in
    // all three.
    enum Fate { noAllies = 1, newRival, noActions, android, fewerFollowers, lessMoney, nothing, defeat };

    void setUp() override {
        onPage(2, [this] {
            // Taking the first two of one shuffled list ensures that the two offers differ.
            const auto destino = palco.random.shuffled<Fate>(
                {noAllies, newRival, noActions, android, fewerFollowers, lessMoney, nothing, defeat});
            offer(clip("bt1"), destino[0]);
            offer(clip("bt2"), destino[1]);
        });
    }

    void offer(Clip& card, Fate fate) {
        // The handler is set before the card goes to its page, so that the first page shown gets
        // its price too.
        card.onPages(noAllies, defeat,
                     [&card] { card.child("rubis").setText("+" + std::to_string(rubies(card.page()))); });
        card.go(fate);
        card.onTap([this, &card] { meudestino(static_cast<Fate>(card.page())); });
    }

    static int rubies(int fate) {
        static constexpr int kRubies[] = {10, 20, 25, 50, 20, 10, 1, 25};
        return kRubies[fate - 1];
    }

    void meudestino(Fate fate) {
        suffer(fate);
        palco.rubi += rubies(fate);
        palco.mododestino = 3;
        atualizar(palco);
        go(1);
    }

    void suffer(Fate fate) {
        switch (fate) {
            case noAllies:
                palco.aliancatotal = 0;
                palco.alianca = palco.alianca2 = palco.alianca3 = kNinguem;
                break;
            case newRival: makeRival(); break;
            case noActions: palco.parceria = 0; break;
            case android: admit("Android"); break;
            // The loss stops at 0: someone with 3000 followers loses just those.
            case fewerFollowers: palco.seguidores = std::max(0, palco.seguidores - 5000); break;
            case lessMoney: palco.cache = std::max(0, palco.cache - 5000); break;
            case nothing: break;
            case defeat: palco.derroto = 2; break;
        }
    }

    void makeRival() {
        const std::string member = palco.random.pick(without(palco.jogadores, {palco.jogador}));
        palco.rival = member;
        // This is called for its reaction and for ending a romance; its step is ignored, since the
        // next line takes off 10, enough to reach 0 from anywhere.
        afinidadeRuim(palco, member);
        trocarAfinidade(palco, member, -10);
    }

    void admit(const std::string& name) {
        // A member already in the house is not added again, and the headcount stays as it was.
        if (!addMember(palco.jogadores, name)) return;
        ++palco.pptotal;
        // She has a seat of her own only if she was the player's first character, eliminated since.
        if (const int seat = palco.seatOf(name)) {
            palco.situacao[seat] = 1;
        } else if (guestSeatFree(palco)) {
            seatGuest(palco, name);
        }
    }
};

template Maker make<DestinyPanel>;

}  // namespace vorlane
