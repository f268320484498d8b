#include "core/cast.h"
#include "core/cast_grid.h"
#include "core/view.h"
#include "core/widgets.h"
#include "platform/fonts.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {
namespace {

// The strip of names chosen, along the foot: see `escolhido` in the layout.
constexpr double kStripWidth = 784;
constexpr double kLinePitch = 26;
constexpr double kTagPadding = 16;
constexpr double kTagGap = 6;
constexpr int kMostLines = 2;
/// The names' sizes, largest first: a cast too long for two lines at one size takes the next.
constexpr double kNameSizes[] = {15, 14, 13};

struct Tag {
    std::string name;
    double width;
};
using Lines = std::vector<std::vector<Tag>>;

/// Breaks the names into lines no wider than the strip, each on a tag as wide as the name at `size`.
Lines inLines(const Names& names, double size) {
    Lines lines(1);
    double used = 0;
    for (const std::string& name : names) {
        const double width = fonts::width(Font::bold, name) * size + kTagPadding;
        if (!lines.back().empty() && used + kTagGap + width > kStripWidth) {
            lines.emplace_back();
            used = 0;
        }
        used += (lines.back().empty() ? 0 : kTagGap) + width;
        lines.back().push_back({name, width});
    }
    return lines;
}

}  // namespace

/// The player picks the other nineteen members. The drawn season stays in the store until the last pick.
class CustomCast : public View {
    using View::View;

    static constexpr int kCastSize = 20;

    void setUp() override {
        palco.carregar();
        palco.atitude.clear();  // A hand-picked season does not inherit the drawn one's log.
        personalizado_ = without(palco.participantes, {palco.jogador});
        palco.participantes = {palco.jogador};
        personalizarElenco();
    }

    int chosen() const { return static_cast<int>(palco.participantes.size()); }

    void personalizarElenco() {
        Names shown;
        for (const std::string& name : palco.participantes) shown.push_back(shownName(name));
        setText("numeropar", std::to_string(chosen()) + " de 20 PARTICIPANTES");
        mostrarEscolhidos(shown);
        get<Meter>("lotacao").fill(1.0 * chosen() / kCastSize);
        card("ultimo").showMember(palco.participantes.back()).animate("bump");

        CastGrid& grid = CastGrid::open(palco, Grid::customCast, personalizado_,
                                        [this](const std::string& name) { escolhaPersonalizada(name); });
        // Only the first grid makes an entrance: nineteen in a row would flicker.
        for (int i = 0; chosen() > 1 && i < grid.count(); ++i) grid.cell(i).stopAnimating();
    }

    /// The names chosen so far, each on a tag of its own, in centred lines on the strip along the foot. The
    /// newest pops in; the rest stand still.
    void mostrarEscolhidos(const Names& shown) {
        Lines lines;
        double size = 0;
        for (double each : kNameSizes) {
            size = each;
            lines = inLines(shown, size);
            if (lines.size() <= kMostLines) break;
        }
        Node& strip = child("meusparticipantes");
        strip.removeChildren();
        for (std::size_t row = 0; row < lines.size(); ++row) {
            double x = kTagGap / 2;
            for (const Tag& tag : lines[row]) x -= (tag.width + kTagGap) / 2;
            const double y = (static_cast<double>(row) - (lines.size() - 1) / 2.0) * kLinePitch;
            for (const Tag& tag : lines[row]) {
                const Attributes look = {
                    {"w", std::to_string(tag.width)}, {"size", std::to_string(size)}, {"text", tag.name}};
                strip.add("escolhido", {x + tag.width / 2, y}, look);
                x += tag.width + kTagGap;
            }
        }
        strip.children().back()->animate("pop");
    }

    void escolhaPersonalizada(const std::string& name) {
        removeName(personalizado_, name);
        palco.participantes.push_back(name);
        if (chosen() < kCastSize) return personalizarElenco();

        sentarElenco(palco);
        palco.provas = palco.random.shuffled(palco.jogadores);
        if (palco.random.draw(3) == 2) {
            palco.edicao = 1;
            palco.nedicao = palco.random.draw(10);
        }
        palco.presente = 1 + palco.presente2;
        palco.etapa = Etapa::segredo;
        palco.salvar();
        palco.show("modinhos");
    }

    Names personalizado_;  ///< Who can still be picked.
};

template Maker make<CustomCast>;

}  // namespace vorlane
