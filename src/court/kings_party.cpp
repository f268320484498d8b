/*
 * Plays the party in two forms that share the dance on page 3. A king who is the player first
 * chooses theme and music on pages 1 and 2, and ends on "resultado", where the outcome drawn in
 * begin is applied. Any other player starts at the dance and is asked for an opinion on page 5.
 * The head of each option list is what the rest of the code reads as this party's theme and style,
 * so both lists must be filled before any page uses them.
 */
#include <algorithm>

#include "core/cast.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"

namespace vorlane {

/// The king's party ("festas"). A player who is king picks its theme and music and hopes for a hit; a guest
/// says whether it was any good.
class KingsParty : public Ceremony {
    using Ceremony::Ceremony;

    using Options = std::vector<Element>;
    enum Outcome { success = 1, failure };
    static constexpr int kDancers = 6;

    void setUp() override {
        onPage(1, [this] { offer(temafesta); });
        onPage(2, [this] { offer(musicatema); });
        onPage(3, [this] { dance(); });
        // Both arms are wrapped in Page because a conditional expression needs one common type for
        // a label and a number.
        onPage(4, [this] { go(palco.isPlayer(palco.rei) ? Page("resultado") : Page(5)); });
        onPage(5, [this] { askGuest(); });
        onPage("resultado", [this] { judgeHost(); });
        onPage(7, [this] {
            if (palco.modovoto == 1) talkToPlayer(palco);
            leaveFor(palco.etapa);
        });
    }

    void begin() override {
        palco.loop(sounds::musicafesta);
        temafesta = shuffledList("themes");
        musicatema = shuffledList("styles");
        // Drawn before the king picks anything, so the choice of theme or music has no influence
        // on the outcome.
        es = palco.random.draw(2);
        palco.festou = 3;
        // Skips the two choosing pages. The lists are already shuffled, so their heads serve as a
        // random theme and style.
        if (!palco.isPlayer(palco.rei)) go(3);
    }

    Options shuffledList(const char* list) {
        return palco.random.shuffled(texts("court/party").child(list).children);
    }

    // front() requires a non-empty list, so this holds only after begin has filled temafesta.
    const std::string& temadafesta() const { return temafesta.front()["name"]; }

    /// Offers the first three options; the pick moves to the head of its list.
    void offer(Options& options) {
        card("icone").showMember(palco.jogador);
        for (int k = 0; k < 3; ++k) {
            Node& button = onTap("bt" + std::to_string(k + 1), [this, &options, k] {
                // A swap keeps the unpicked options in the list: tapping "bt3" exchanges positions
                // 0 and 2, and tapping "bt1" leaves the order as it was. The list is a member, so
                // the captured reference outlives this call.
                std::swap(options.front(), options[k]);
                next();
            });
            button.setText(options[k]["name"]).child("figura").setText(options[k]["icon"]);
        }
    }

    void dance() {
        relogio = 15;
        const Element& theme = temafesta.front();
        const Element& style = musicatema.front();
        card("personagem").showMember(palco.rei);
        setText("texto1", "FESTA " + theme["name"]);
        setText("texto2", "MÚSICA: " + style["name"]);
        setText("tema", theme["icon"]);
        setText("estilo", style["icon"]);
        const Names guests = palco.random.shuffled(without(palco.jogadores, {palco.rei}));
        for (int k = 1; k <= kDancers; ++k) {
            // Cards count from 1 and names from 0. With four guests, cards 5 and 6 have no one to
            // show and are hidden.
            const std::string guest = nameAt(guests, k - 1);
            card("convidado" + std::to_string(k)).showMember(guest).setVisible(isSomeone(guest));
        }

        const Names gossip = {theme.text, style.text, shuffledList("moments").front().text};
        setText("legenda", gossip.front());
        // The first line is already on show, so the loop starts at 1: the style's line comes after
        // 5 seconds and the random moment after 10.
        for (int k = 1; k < std::ssize(gossip); ++k) {
            thisPage().after(k * 5 * kTicksPerSecond,
                             [this, line = gossip[k]] { setText("legenda", line).animate("arrive"); });
        }
    }

    void askGuest() {
        card("personagem").showMember(palco.rei);
        setText("texto", "VOCÊ CURTIU A FESTA DE " + shownName(palco.rei) + "?");
        judgeInPublic(palco, kLikedOnOne, "da festa " + temadafesta() + " de " + palco.rei);
        for (const auto& [button, step] : {std::pair{"btpositivo", &goodStep}, {"btnegativo", &badStep}}) {
            // Copies the function pointer into the handler, since the list this loop walks is a
            // temporary and is gone before a tap.
            onTap(button, [this, step = step] {
                step(palco, palco.rei);
                leaveFor(palco.etapa);
            });
        }
    }

    void judgeHost() {
        clip("resul").go(es);
        relogio = 10;
        card("personagem").showMember(palco.rei);
        judgeInPublic(palco, kLikedOnOne, "da sua festa " + temadafesta());
        palco.notificar(es == success ? "sucessof" : "fracassof", someoneElse(palco));
        // Returns early, so a failed party skips the count, the applause and the rise in affinity
        // below.
        if (es == failure) {
            palco.mutar();
            return palco.effect(sounds::somacabou);
        }
        // The count is raised before the test, so the tenth good party is the first to pass: 9
        // becomes 10, which exceeds 9.
        if (++palco.festaboa > 9) palco.conquistar(28);
        palco.effect(sounds::palmas);
        // Raises all of palco.af by one with a ceiling of 10: 9 becomes 10, and 10 stays.
        for (int& affinity : palco.af) affinity = std::min(affinity + 1, 10);
    }

    Options temafesta;   ///< The themes, this party's first.
    Options musicatema;  ///< The music styles, likewise.
    int es = success;    ///< How a player's own party turns out.
};

template Maker make<KingsParty>;

}  // namespace vorlane
