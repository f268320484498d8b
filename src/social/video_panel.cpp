/*
 * Builds a panel from one fixed table, where a page's position is its number, so the order of the
 * entries has to follow the panel's own pages. Set-up goes through the table once, labelling each
 * page and registering what happens on arrival there. Arriving hands the entry's link key to
 * promote(), which shows or hides the button and arms its tap. The key is looked up through palco
 * on arrival, not during set-up.
 */
#include "core/view.h"

namespace vorlane {
namespace {

struct VideoPage {
    const char* label;
    // Null marks a page without a promotion, as for the entries that give a label alone.
    const char* link = nullptr;
};

/// The panel's pages, from page 1, with the promotion that each holds.
constexpr VideoPage kPages[] = {{"Eduardo", "video_a"},
                                {"Beni", "video_b"},
                                {"Caio", "video_a"},
                                {"Chorona", "video_c"},
                                {"Haike", "video_d"},
                                {"Homem-Pipoca", "app_6"},
                                {"Huguinho", "video_e"},
                                {"Karen", "video_f"},
                                {"Manuela", "video_g"},
                                {"Rosimeri", "video_h"},
                                {"Ruth", "video_i"},
                                {"Theodoro", "video_j"},
                                {"Chiquilina", "video_k"},
                                {"Faniquito", "video_l"},
                                {"Captcha", "video_m"},
                                {"Chefe", "video_n"},
                                {"LocaDePedra", "video_o"},
                                {"Arlete", "video_p"},
                                {"Aline", "video_g"},
                                {"Josefino", "video_m"},
                                {"Serena"},
                                {"Adamastor", "app_7"},
                                {"Mirelda", "book"},
                                {"Armando"},
                                {"Rodrigo", "video_i"},
                                {"Fran", "video_i"},
                                {"Otávio", "app_8"},
                                {"Monique", "video_k"},
                                {"Ana"},
                                {"Clayton"},
                                {"Larissa"},
                                {"Morte"},
                                {"Feliz", "video_q"},
                                {"Malena"},
                                {"Bigode"},
                                {"Socorro"},
                                {"Kira", "video_q"},
                                {"Afonso"},
                                {"Horácio", "video_r"},
                                {"Vanessa", "video_s"},
                                {"Pâmela"},
                                {"Itinho"},
                                {"Nick", "video_t"},
                                {"Superstar", "video_u"},
                                {"Monsenhor", "video_v"},
                                {"Tobias"},
                                {"Old Maids"},
                                {"Papai Noel"},
                                {"Gustavo"},
                                {"Clebin"},
                                {"Melanie"},
                                {"Vinícius"},
                                {"Etevaldo"},
                                {"Hector"},
                                {"Avatar"}};

}  // namespace

/// The profile card's video panel `ivideo`: a member's audition, and on some pages a promotion.
class ProfileVideoPanel : public View {
    using View::View;

    void setUp() override {
        // Pages count from 1, so "Eduardo" is page 1 and "Beni" page 2. The table lasts for the
        // whole run, which lets the handlers keep a reference to their entry after the loop ends.
        for (int number = 1; const VideoPage& page : kPages) {
            addLabel(page.label, number);
            onPage(number++, [this, &page] { promote(page.link); });
        }
    }

    void promote(const char* link) {
        // This string has to match the label in the table, or that page would fall back to the
        // common button.
        Node& button = child(isOn("Mirelda") ? "btlink" : "bt");
        // The null test comes first so that palco.link() is not called for a page without a key. A
        // key whose link comes back empty hides the button as well.
        button.setVisible(link && !palco.link(link).empty());
        if (!link) return;
        button.onTap([this, link] {
            palco.silence();
            palco.openLink(link);
        });
    }
};

// Instantiated here, where the class is complete, so that code with only a declaration of the
// class can still refer to its maker.
template Maker make<ProfileVideoPanel>;

}  // namespace vorlane
