#include "core/view.h"
#include "season/stages.h"
#include "social/relations.h"

namespace vorlane {

/// The follower campaign `abrirmutirao`. The player points the fans at a nominee; one time in three, or
/// always with the public's favour, that decides the coming poll. The player is not told which it was.
class FollowerCampaign : public View {
    using View::View;

    void setUp() override {
        onPage(2, [this] { offerNominees(); });
        onPage(3, [this] { rallyFans(); });
    }

    void offerNominees() {
        setText("texto", palco.etapa == Etapa::salvacao ? "QUEM SEUS FÃS DEVEM SALVAR?"
                                                        : "QUEM SEUS FÃS DEVEM ELIMINAR?");
        clip("dica").go(courtVotes(palco) ? "corte" : "publico");
        const bool lucky = palco.random.oneIn(3);
        const int slots = palco.ncala == 2 || palco.ncala == 3 ? palco.ncala : 4;
        bool anyone = false;
        for (int slot = 1; slot <= palco.berlinda.size(); ++slot) {
            const std::string& name = palco.berlinda[slot];
            Card& nominee = card("be" + std::to_string(slot));
            nominee.showMember(name, {Relation::ally, Relation::rival, Relation::romance, Relation::player});
            nominee.setVisible(slot <= slots && isSomeone(name));
            nominee.onTap([this, slot, lucky] { escolheu(slot, lucky); });
            anyone = anyone || nominee.visible();
        }
        lineUp(*this, {"be1", "be2", "be3", "be4"}, 0, child("be2").x() - child("be1").x());
        if (!anyone) go(1);
    }

    void escolheu(int slot, bool lucky) {
        escolha = palco.berlinda[slot];
        if (lucky || palco.afpublico > 69) palco.escolhamutirao = slot;
        go(3);
    }

    void rallyFans() {
        card("icone").showMember(escolha);
        const Names fans = palco.random.shuffled(textLines("social/fans"));
        for (int k = 1; k <= 6; ++k) setText("t" + std::to_string(k), fans.at(k - 1));
        onTap("continuar", [this] { palco.show("principal"); });
    }

    std::string escolha = kNinguem;  ///< The nominee picked.
};

template Maker make<FollowerCampaign>;

}  // namespace vorlane
