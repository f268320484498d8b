/*
 * Runs the gallery in which the player looks at characters, opens a profile by tapping a portrait,
 * and sees which ones are locked. Both the stars and the notice on a profile rest on unlockFlag(),
 * where a value below 2 means locked and no flag means there is no lock to show.
 */
#include "season/character_selection.h"

#include "core/cast.h"
#include "core/view.h"

namespace vorlane {

/// The gallery of characters. A portrait opens the profile card, whose Select starts the season.
class CharacterSelection : public View {
    using View::View;

    void setUp() override {
        if (!palco.treinar) palco.keepMusic(sounds::tema);
        child("aviso").hide();
        if (palco.tutorial == 0) clip("ajuda").go(2);
        atualizartela(palco);
        for (const auto& place : children()) {
            const Element& entry = place->element();
            // The name is copied into the handler, which runs long after this loop.
            if (entry.has("member")) onTap(entry["button"], [this, name = entry["member"]] { irc(name); });
        }
        onTap("btmenu", [this] { palco.show("menu"); });
        palco.conquistar(20);
    }

    void irc(const std::string& name) {
        clip("perfil").go(name);
        if (const int* flag = unlockFlag(palco, name); flag && *flag < 2) {
            clip("aviso").go(1);
            child("aviso").show();
        }
    }
};

void atualizartela(Palco& palco) {
    // Other screens have no gallery places to mark, so callers need not check where they are.
    if (palco.screenLabel() != "selecao") return;
    for (const auto& place : palco.screen().children()) {
        const Element& entry = place->element();
        if (const int* flag = unlockFlag(palco, entry["member"]))
            place->child(entry["star"]).setVisible(*flag < 2);
    }
}

template Maker make<CharacterSelection>;

}  // namespace vorlane
