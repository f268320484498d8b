/*
 * Shows the result of the week and the mission for the next one. The verdict from reviewWeek
 * drives the mission stamp and the meme, while the opinion meter reads palco.afpublico directly.
 * The old mission has to be drawn before the review, which may replace palco.missao.
 */
#include <algorithm>

#include "core/cast.h"
#include "core/view.h"
#include "core/widgets.h"
#include "season/agents.h"
#include "season/missions.h"

namespace vorlane {

/// The week as the public saw it: the mission is judged, the agent posts a meme, and a new mission is set.
class WeeklyReview : public View {
    using View::View;

    void setUp() override {
        showMission("graficomissao", palco.missao);
        const WeekVerdict verdict = reviewWeek(palco);
        // The counter belongs to the mission just judged, so it is cleared only after reviewWeek,
        // and before the save, to let the next one start from zero.
        palco.varmissao = 0;
        palco.salvar();

        clip("chequemissao").go(verdict.cumpriumissao ? "ganhou" : "perdeu");
        showMission("proximamissao", palco.missao);
        showMeme(verdict.nucompetencia);
        showOpinion();
        onTap("btContinuar", [this] { palco.show("historia"); });
    }

    void showMeme(int change) {
        const int choice = choiceOfAgent(palco.agente);
        clip("perfiladm").go(choice);
        card("perfiladm.rosto").showMember(agentWords(choice)["portrait"]);
        setText("perfiladm.nome", agentWords(choice)["name"]);

        palco.random.sortear(palco.participantes);
        const std::string subject = nameAt(palco.participantes, 0);
        const char* verdict = change > 0 ? ". PÚBLICO GOSTOU" : change < 0 ? ". PÚBLICO NÃO GOSTOU" : "";
        setText("textofinal", "ADM CRIOU UM MEME SOBRE " + shownName(subject) + verdict);
        card("meme").showMember(subject);
        clip("chequememe").go(change > 0 ? "ganhou" : change < 0 ? "perdeu" : "nada");
        // A gain needs its plus sign added, whereas to_string already writes the minus: 3 gives
        // "+3" and -2 gives "-2". Zero leaves the points untouched.
        if (change != 0) setText("chequememe.pontos", (change > 0 ? "+" : "") + std::to_string(change));
    }

    void showMission(const std::string& path, int mission) {
        Clip& sheet = clip(path);
        // A mission number out of range, such as 0, is shown as the nearest valid one. The text is
        // then looked up by the page reached, so the sheet's pages and the entries of
        // season/missions must keep the same order.
        sheet.go(std::clamp(mission, 1, kMissions));
        const Element& words = texts("season/missions").children.at(sheet.page() - 1);
        sheet.child("icone").setText(words["icon"]);
        sheet.child("titulo").setText(words["title"]);
        sheet.child("texto").setText(words.text);
    }

    void showOpinion() {
        clip("afgrafico").go(palco.afpublico);
        // The factor 1.0 forces a floating-point division, so a partly filled meter is not cut
        // down to zero.
        get<Meter>("afgrafico.medidor").fill(1.0 * palco.afpublico / kFullOpinion);
        setText("afgrafico.texto", palco.afpublico);
    }
};

template Maker make<WeeklyReview>;

}  // namespace vorlane
