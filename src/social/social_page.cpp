#include <algorithm>

#include "core/cast.h"
#include "core/view.h"
#include "core/widgets.h"
#include "platform/strings.h"
#include "season/stages.h"

namespace vorlane {

/// The social page "pc": the player's standing with the public, the week's mission, and the feed of all that
/// the public has said. Before a poll it opens the follower campaign, once.
class SocialPage : public View {
    using View::View;

    void setUp() override {
        if (palco.tutorial == 8) clip("ajuda").go(32);
        showOpinion();
        showMission();
        showAgent();
        fillFeed();
        setText("seguidorestexto", centenar(palco.seguidores));
        onTap("btmenu", [this] { palco.show("principal"); });
        if (palco.mutirao == 1 && (palco.etapa == Etapa::calabouco || palco.etapa == Etapa::salvacao)) {
            palco.mutirao = 2;
            clip("abrirmutirao").go(2);
        }
    }

    void showOpinion() {
        const int opinion = std::clamp(palco.afpublico, 1, 100);
        if (std::exchange(palco.afpublico, opinion) != opinion) palco.salvar();
        clip("afgrafico").go(opinion);
        setText("aftexto", std::to_string(opinion) + "%");
    }

    /// Sends a clip to a page, and returns the entry of a list of texts that goes with that page.
    const Element& turnTo(const char* path, int number, const char* list) {
        Clip& chart = clip(path);
        chart.go(std::clamp(number, 1, chart.pageCount()));
        return texts(list).children.at(chart.page() - 1);
    }

    void showMission() {
        const Element& mission = turnTo("graficomissao", palco.missao, "season/missions");
        setText("graficomissao.icone", mission["icon"]);
        setText("graficomissao.titulo", mission["title"]);
        setText("graficomissao.texto", mission.text);
    }

    void showAgent() {
        // Page 1 stands for no agent, and a loaded 1 works as agent 2.
        const Element& agent = turnTo("admperfil", palco.agente == 1 ? 2 : palco.agente, "season/agents");
        card("admperfil.quem").showMember(agent["portrait"]);
        setText("admnome", agent["name"]);
    }

    void fillFeed() {
        constexpr double kRowHeight = 60;
        auto& feed = get<ScrollList>("historico");
        for (auto line = palco.atitude.rbegin(); line != palco.atitude.rend(); ++line) {
            const auto says = [&line](const char* words) { return line->find(words) != std::string::npos; };
            const char* row = says("não gost") ? "dislikedRow" : says(" gost") ? "likedRow" : "newsRow";
            feed.addRow(row, kRowHeight).setText("Semana " + replaced(*line, "Avatar", nomeavatar));
        }
    }
};

template Maker make<SocialPage>;

}  // namespace vorlane
