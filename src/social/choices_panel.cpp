#include "core/cast.h"
#include "core/cast_grid.h"
#include "season/affinity.h"
#include "social/profile_card.h"

namespace vorlane {

/// The choices grid and its frame `cho`. Fill `choices`, `contextotela` and `textochoices`, and send the
/// panel to page 2: the player picks a member, and the pick is applied by the grid's purpose.
class ChoicesPanel : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] { abrirChoices(); });
    }

    void abrirChoices() {
        setText("texto", palco.textochoices);
        Clip& purpose = clip("motivo");
        purpose.go(purpose.numberOf(palco.contextotela).value_or(1));
        // The counsellor's week goes on only with a nominee.
        child("btfechar").setVisible(palco.contextotela != "conselheiro");
        onTap("btfechar", [this] {
            palco.contextotela.clear();
            limparChoices();
        });
        CastGrid::open(palco, Grid::choices, palco.choices, [this](const std::string& name) {
            palco.choice = name;
            limparChoices();
        });
    }

    void limparChoices() {
        CastGrid::close(palco, Grid::choices);
        go(1);
        // The counsellor's pick is in mid-stage: the season is saved when the decree closes it.
        if (palco.contextotela == "conselheiro") return nominate();
        if (auto* perfil = dynamic_cast<ProfileCard*>(palco.screen().find("perfil"))) answerOn(*perfil);
        palco.salvar();
    }

    void answerOn(ProfileCard& perfil) {
        const std::string purpose = palco.contextotela;
        if (purpose.empty()) perfil.go(1);
        if (purpose == "combinar") perfil.proposeTarget(palco.choice);
        if (purpose != "falar" && purpose != "fofocar") return;

        const bool gossip = purpose == "fofocar";
        palco.textochoices =
            (gossip ? "VOCÊ FEZ FOFOCA SOBRE " : "VOCÊ FALOU SOBRE ") + shownName(palco.choice);
        perfil.go("falar");
        if (gossip) perfil.spreadGossip(palco.choice);
    }

    void nominate() {
        palco.ncala = 1;
        palco.berlinda[1] = palco.choice;
        removeName(palco.jogadores, palco.choice);
        badStep(palco, palco.choice);
        palco.panel("alerta").next();
    }
};

template Maker make<ChoicesPanel>;

}  // namespace vorlane
