/*
 * Builds one tile per achievement, two to a row, and counts the earned ones for the percentage and
 * the meter. An achievement is earned when its entry in palco.c is 2 or more; this screen only
 * reads that state and the lifetime counts, and grants nothing. The same number, counted from 1,
 * picks the entry in palco.c, the text element and the names of the tile's child nodes.
 */
#include "core/view.h"
#include "core/widgets.h"

namespace vorlane {
namespace {

/// An achievement that is earned by reaching a lifetime count.
struct Counted {
    int number;
    int ProfileFields::*count;
    int goal;
};

constexpr Counted kCounted[] = {
    {1, &ProfileFields::jogos, 100},       {2, &ProfileFields::meuvitoria, 10},
    {8, &ProfileFields::coroado, 50},      {9, &ProfileFields::numalianca, 50},
    {10, &ProfileFields::votoalianca, 20}, {12, &ProfileFields::fuiberlinda, 20},
    {13, &ProfileFields::realianca, 30},   {18, &ProfileFields::curriculo, 15},
    {19, &ProfileFields::bernardo, 30},    {28, &ProfileFields::festaboa, 10},
    {30, &ProfileFields::engajamento, 50},
};

constexpr int kAchievements = 31;

}  // namespace

/// The badges earned, the way to the others, and the share completed (`listaconquistas_645`).
class AchievementsScreen : public View {
    using View::View;

    void setUp() override {
        onTap("btmenu", [this] { palco.show("menu"); });
        int total = 0;
        Node* row = nullptr;
        for (int number = 1; number <= kAchievements; ++number) {
            const bool left = number % 2 == 1;
            // Odd numbers open a row and even ones fill its right half, so number 31 stands alone
            // in the sixteenth row.
            if (left) row = &get<ScrollList>("lista").addRow("group", 114);
            addAchievement(*row, {left ? -192.0 : 184.0, 0}, number);
            if (palco.c[number] >= 2) ++total;
        }
        // Integer division rounds down: 30 of 31 gives 96, and only all 31 give 100.
        const int calculo = total * 100 / kAchievements;
        setText("porcentagem", std::to_string(calculo) + "% Concluído");
        get<Meter>("progresso").fill(calculo / 100.0);
    }

    void addAchievement(Node& row, Point position, int number) {
        const Element& entry = texts("core/achievements").children.at(number - 1);
        const std::string n = std::to_string(number);
        const bool earned = palco.c[number] >= 2;
        Node& tile = row.add("achievement", position,
                             {{"n", n},
                              {"title", entry["title"]},
                              {"text", entry.text},
                              {"earned", earned ? "true" : "false"}});
        if (earned) return;
        tile.child("balao" + n).hide();
        // A number missing from kCounted matches nothing and gets no progress text; number 1 with
        // 37 jogos shows 37/100.
        for (const Counted& each : kCounted) {
            if (each.number != number) continue;
            tile.child("t" + n)
                .setText(std::to_string(palco.*each.count) + "/" + std::to_string(each.goal))
                .show();
        }
    }
};

template Maker make<AchievementsScreen>;

}  // namespace vorlane
