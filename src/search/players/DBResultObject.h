#pragma once

#include "data/CardIdentity.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {

/// One row of the result table. `PlayerResults` hands each field to the view as a role of its own.
struct DBResultObject {
    PlayerId Id = 0;
    CardFace card;
    QString playingStyle;
    bool favourite = false;
    /// The overall or, with max stats, the potential.
    int rating = 0;
    int potential = 0;
    int levelCap = 0;
    /// One for each column shown.
    QList<int> values;
};

} // namespace tarnix
