#pragma once

#include "platform/clip.h"

namespace vorlane {

/// Takes a price from a balance. When the balance is short it plays the burst instead, and returns false.
inline bool payOrBurst(int& balance, int price, Clip& explosao) {
    if (balance < price) {
        explosao.replay(2);
        return false;
    }
    balance -= price;
    return true;
}

}  // namespace vorlane
