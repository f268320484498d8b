#include "core/cast.h"
#include "core/cast_grid.h"
#include "core/view.h"
#include "core/widgets.h"
#include "platform/strings.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {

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
        setText("meusparticipantes", join(shown, ","));
        get<Meter>("lotacao").fill(1.0 * chosen() / kCastSize);
        card("ultimo").showMember(palco.participantes.back()).animate("bump");

        CastGrid& grid = CastGrid::open(palco, Grid::customCast, personalizado_,
                                        [this](const std::string& name) { escolhaPersonalizada(name); });
        // Only the first grid makes an entrance: nineteen in a row would flicker.
        for (int i = 0; chosen() > 1 && i < grid.count(); ++i) grid.cell(i).stopAnimating();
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
