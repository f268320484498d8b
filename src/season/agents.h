#pragma once

namespace vorlane {

struct Element;

/// Someone who runs the player's social pages in the public-opinion mode, and posts a meme each week.
struct Agent {
    int perfila;  ///< The value of `agente` once hired; 0 for nobody.
    int preco;
    int odds;      ///< One meme in this many is liked, and as many disliked; 0 for no meme at all.
    int liked;     ///< What a liked meme adds to the public's opinion.
    int disliked;  ///< What a disliked one takes off; 0 for an agent who is never disliked.
};

/// The choices of the agent screen, numbered from 1; the first is to hire nobody.
inline constexpr int kAgentChoices = 8;

const Agent& agentOf(int choice);
/// The portrait, name and description of a choice.
const Element& agentWords(int choice);
/// The choice that a value of `agente` stands for. A season stored without an agent loads with 1, who counts
/// as the free agent.
int choiceOfAgent(int agente);

}  // namespace vorlane
