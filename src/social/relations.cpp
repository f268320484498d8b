/*
 * Changes the ties that the social panels share, and redraws the hub only when a change really
 * altered one of them.
 */
#include "social/relations.h"

#include <algorithm>

#include "season/affinity.h"
#include "season/hub.h"

namespace vorlane {

// Any number other than 1 or 2 gives the third slot, so callers must check the range first.
std::string& allySlot(Palco& palco, int number) {
    return number == 1 ? palco.alianca : number == 2 ? palco.alianca2 : palco.alianca3;
}

void formAlliance(Palco& palco, const std::string& member) {
    if (++palco.aliancatotal <= kMostAllies) allySlot(palco, palco.aliancatotal) = member;
    if (++palco.numalianca > 49) palco.conquistar(9);
}

void upsetHouse(Palco& palco, int loss) {
    palco.harmonia = std::max(1, palco.harmonia - loss);
    if (palco.harmonia < 3) desarmonia(palco);
}

void keepingHubCurrent(Palco& palco, const Action& change) {
    const auto bonds = [&palco] {
        return Names{palco.alianca, palco.alianca2, palco.alianca3, palco.romance, palco.rival};
    };
    // Holds the names from before, to compare by value once `change` has run.
    const Names before = bonds();
    change();
    if (bonds() != before) atualizar(palco);
}

void lineUp(const Node& holder, const Names& paths, double centre, double pitch) {
    std::vector<Node*> row;
    for (const std::string& path : paths) {
        if (Node& each = holder.child(path); each.visible()) row.push_back(&each);
    }
    // Three visible objects about 0 with a pitch of 50 land at -50, 0 and 50.
    double x = centre - pitch * (static_cast<double>(row.size()) - 1) / 2;
    for (Node* each : row) each->setX(std::exchange(x, x + pitch));
}

}  // namespace vorlane
