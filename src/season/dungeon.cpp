/*
 * Lists the dungeon's slots from number 1, putting "Ninguém" wherever addMember() refuses the
 * name, so the result keeps its full length.
 */
#include "season/dungeon.h"

#include "core/palco.h"

namespace vorlane {

Names dungeonSlots(const Palco& palco, int count) {
    Names slots;
    for (int k = 1; k <= count; ++k) {
        if (!addMember(slots, palco.berlinda[k])) slots.push_back(kNinguem);
    }
    return slots;
}

}  // namespace vorlane
