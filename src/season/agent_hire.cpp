/*
 * Shows the agents one page at a time and hires the one on view for the season. A tap on a
 * numbered button turns the page, which makes describe() fill in the details, and the hire button
 * charges the price, saves and goes on to the main screen.
 */
#include "core/view.h"
#include "season/agents.h"
#include "season/stages.h"

namespace vorlane {

/// Hires the season's agent, before the first stage of a public-opinion season.
class AgentHire : public View {
    using View::View;

    void setUp() override {
        setText("cachetexto", palco.cache);
        palco.etapa = Etapa::segredo;
        if (palco.tutorial == 6) clip("ajuda").go(27);

        // Every page gets the same handler, so the details follow the page however it was reached.
        clip("textoagente").onPages(1, kAgentChoices, [this] { describe(clip("textoagente").page()); });
        for (int choice = 1; choice <= kAgentChoices; ++choice) {
            Node& button =
                onTap("bt" + std::to_string(choice), [this, choice] { clip("textoagente").go(choice); });
            button.get<Card>("rosto").showMember(agentWords(choice)["portrait"]);
            const int preco = agentOf(choice).preco;
            button.child("preco").setText(preco > 0 ? "💰 " + std::to_string(preco) : "GRÁTIS");
        }
        // The page is read at the moment of the tap, so the agent hired is the one on view.
        onTap("btContrate", [this] { usaragente(agentOf(clip("textoagente").page())); });
    }

    void describe(int choice) {
        const Agent& agent = agentOf(choice);
        const Element& words = agentWords(choice);
        const std::string odds = " · 1 meme em " + std::to_string(agent.odds);
        card("textoagente.rosto").showMember(words["portrait"]);
        setText("textoagente.nome", words["name"]);
        setText("textoagente.texto", words.text);
        // Odds of 0 mean no memes, so both the luck and the bad luck labels are hidden.
        setText("textoagente.sorte", "👍 +" + std::to_string(agent.liked) + odds).setVisible(agent.odds > 0);
        setText("textoagente.azar",
                agent.disliked > 0 ? "👎 -" + std::to_string(agent.disliked) + odds : "👎 nunca")
            .setVisible(agent.odds > 0);
        setText("btContrate", agent.perfila > 0 ? "CONTRATAR" : "IR SEM ADM");
    }

    void usaragente(const Agent& agent) {
        // Having exactly the price is enough and leaves 0. With less, the refusal changes nothing
        // and the screen stays open.
        if (palco.cache < agent.preco) {
            child("cachetexto").animate("shake");
            return clip("explosao").replay(2);
        }
        palco.cache -= agent.preco;
        palco.agente = agent.perfila;
        palco.salvar();
        palco.show("principal");
    }
};

template Maker make<AgentHire>;

}  // namespace vorlane
