#include <algorithm>

#include "core/cast.h"
#include "core/view.h"
#include "core/widgets.h"
#include "season/agents.h"

namespace vorlane {
namespace {

constexpr int kMissions = 10;
constexpr int kFullOpinion = 100;

bool cumpriumissao(const Palco& palco) {
    switch (palco.missao) {
        case 1: return palco.isPlayer(palco.rei);
        case 2: return palco.aliancatotal > 0;
        case 3: return palco.aliancatotal > 1;
        case 4: return palco.aliancatotal > 2;
        case 5: return palco.tanoca < 2;
        case 6: return palco.usouparceria > 1;
        case 7: return palco.inGame();
        default: return palco.varmissao > 2;
    }
}

/// The last weeks keep to the missions that a small cast without notifications still allows.
int drawMission(Palco& palco) {
    static constexpr int kLateMissions[] = {2, 6, 7};
    if (palco.semana == 16) return 7;
    return palco.semana > 12 ? kLateMissions[palco.random.draw(3) - 1] : palco.random.draw(kMissions);
}

}  // namespace

/// The week as the public saw it: the mission is judged, the agent posts a meme, and a new mission is set.
class WeeklyReview : public View {
    using View::View;

    void setUp() override {
        const bool met = cumpriumissao(palco);
        clip("chequemissao").go(met ? "ganhou" : "perdeu");
        moveOpinion(met ? 15 : -25);
        showMission("graficomissao", palco.missao);
        palco.missao = drawMission(palco);
        showMission("proximamissao", palco.missao);
        postMeme();
        showOpinion();

        palco.tanoca = palco.usouparceria = 1;
        palco.varmissao = 0;
        palco.salvar();
        onTap("btContinuar", [this] { palco.show("historia"); });
    }

    void moveOpinion(int change) { palco.afpublico = std::clamp(palco.afpublico + change, 1, kFullOpinion); }

    void postMeme() {
        const int choice = choiceOfAgent(palco.agente);
        const Agent& agent = agentOf(choice);
        clip("perfiladm").go(choice);
        card("perfiladm.rosto").showMember(agentWords(choice)["portrait"]);
        setText("perfiladm.nome", agentWords(choice)["name"]);

        palco.random.sortear(palco.participantes);
        const std::string subject = nameAt(palco.participantes, 0);
        const int draw = agent.odds > 0 ? palco.random.draw(agent.odds) : 0;
        const int change = draw == 1 ? agent.liked : draw == 2 ? -agent.disliked : 0;
        moveOpinion(change);

        const char* verdict = change > 0 ? ". PÚBLICO GOSTOU" : change < 0 ? ". PÚBLICO NÃO GOSTOU" : "";
        setText("textofinal", "ADM CRIOU UM MEME SOBRE " + shownName(subject) + verdict);
        card("meme").showMember(subject);
        clip("chequememe").go(change > 0 ? "ganhou" : change < 0 ? "perdeu" : "nada");
        if (change != 0) setText("chequememe.pontos", (change > 0 ? "+" : "") + std::to_string(change));
    }

    void showMission(const std::string& path, int mission) {
        Clip& sheet = clip(path);
        sheet.go(std::clamp(mission, 1, kMissions));
        const Element& words = texts("season/missions").children.at(sheet.page() - 1);
        sheet.child("icone").setText(words["icon"]);
        sheet.child("titulo").setText(words["title"]);
        sheet.child("texto").setText(words.text);
    }

    void showOpinion() {
        clip("afgrafico").go(palco.afpublico);
        get<Meter>("afgrafico.medidor").fill(1.0 * palco.afpublico / kFullOpinion);
        setText("afgrafico.texto", palco.afpublico);
    }
};

template Maker make<WeeklyReview>;

}  // namespace vorlane
