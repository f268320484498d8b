#include "core/cast.h"
#include "core/view.h"
#include "platform/strings.h"

namespace vorlane {

/// A glimpse of castle life between two weeks, starring two members. It changes nothing.
class CastleHappenings : public View {
    using View::View;

    static constexpr int kHappenings = 118;
    static constexpr int kRivalPranks = 5;
    static constexpr int kAlone = 1;        ///< Names one member, or gives way to a prank of the rival's.
    static constexpr int kAccusation = 67;  ///< Only makes sense while the executioner is unknown.

    /// The nth entry with a tag, from 1.
    static const Element& entry(std::string_view tag, int number) {
        const Element& all = texts("season/happenings");
        for (const Element& each : all.children) {
            if (each.tag == tag && --number == 0) return each;
        }
        return all.child(tag);
    }

    void setUp() override {
        onTap("btContinuar", [this] { palco.show("principal"); });
        palco.keepMusic(sounds::musicamenu);

        const Names persona = palco.random.shuffled(palco.jogadores);
        const int slot = palco.random.draw(kHappenings);
        const int prank = palco.random.draw(kRivalPranks);
        if (slot == kAlone && palco.inGame() && isSomeone(palco.rival))
            return tell(entry("rival", prank), palco.rival, palco.jogador);
        const bool relieved = slot == kAccusation && palco.segredo >= 2;
        tell(relieved ? entry("revealed", 1) : entry("happening", slot), nameAt(persona, 0),
             nameAt(persona, 1));
        child("personagem2").setVisible(slot != kAlone);
    }

    void tell(const Element& happening, const std::string& drama1, const std::string& drama2) {
        const Relations badges = {Relation::ally, Relation::rival, Relation::romance, Relation::player};
        child("cenario").setDrawing("backdrops/" + happening["scene"]);
        setText("objeto", happening["prop"]);
        card("personagem1").showMember(drama1, badges);
        card("personagem2").showMember(drama2, badges);
        setText("texto",
                replaced(replaced(happening.text, "{1}", shownName(drama1)), "{2}", shownName(drama2)));
    }
};

template Maker make<CastleHappenings>;

}  // namespace vorlane
