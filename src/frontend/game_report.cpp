/*
 * Gathers the season's fields into one line of labels and values, and writes it to the panel when
 * page 2 is shown.
 */
#include "core/view.h"
#include "platform/strings.h"

namespace vorlane {

/// The running season's state on one line, for a player who reports trouble (`Símbolo18_642`).
class GameReport : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] {
            setText("texto", report());
            onTap("btContinuar", [this] { go(1); });
        });
    }

    std::string report() const {
        using std::to_string;
        // Numbers go through to_string so that one loop can join all the values. The labels bring
        // their own spaces, as the loop adds none: week 3 with members A and B begins "SEMANA 3
        // JOGADORES A,B REI: ". An empty name leaves its label bare.
        const std::pair<const char*, std::string> parts[] = {
            {"SEMANA ", to_string(palco.semana)},
            {" JOGADORES ", join(palco.jogadores, ",")},
            {" REI: ", palco.rei},
            {" ETAPA: ", to_string(palco.etapa)},
            {" BERLINDA1 ", palco.berlinda[1]},
            {" BERLINDA 2 ", palco.berlinda[2]},
            {" BERLINDA3 ", palco.berlinda[3]},
            {" NCALA ", to_string(palco.ncala)},
            {" ALIANÇA ", palco.alianca},
            {" ALIANÇA2 ", palco.alianca2},
            {" ALIANÇA3 ", palco.alianca3},
            {" PRÍNCIPE ", palco.principe},
            {" DINÂMICA ", to_string(palco.dinamica)},
            {" EDIÇÃO ", to_string(palco.edicao)},
        };
        std::string line;
        for (const auto& [label, value] : parts) line += label + value;
        return line;
    }
};

template Maker make<GameReport>;

}  // namespace vorlane
