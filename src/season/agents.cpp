/*
 * Holds the fixed figures of each agent and finds them, or their words, by a choice counted from
 * 1.
 */
#include "season/agents.h"

#include <algorithm>
#include <array>

#include "platform/assets.h"

namespace vorlane {

const Agent& agentOf(int choice) {
    static constexpr std::array<Agent, kAgentChoices> agents = {{
        {0, 0, 0, 0, 0},
        {2, 0, 10, 5, 5},
        {3, 100, 8, 10, 10},
        {4, 150, 7, 10, 10},
        {5, 175, 6, 10, 10},
        {6, 200, 4, 15, 5},
        {7, 400, 3, 15, 0},
        {8, 500, 2, 25, 25},
    }};
    return agents.at(choice - 1);
}

const Element& agentWords(int choice) {
    return texts("season/agents").children.at(choice - 1);
}

int choiceOfAgent(int agente) {
    // For 2 to 8 the value is the choice itself; 0 and 9 give 1, and 1 gives 2.
    return agente < 1 || agente > kAgentChoices ? 1 : std::max(agente, 2);
}

}  // namespace vorlane
