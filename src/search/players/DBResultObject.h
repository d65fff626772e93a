#pragma once

#include "data/CardIdentity.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {

/// One row of the result table.
struct DBResultObject {
    Q_GADGET
    QML_VALUE_TYPE(resultRow)
    Q_PROPERTY(tarnix::CardFace card MEMBER card CONSTANT)
    Q_PROPERTY(QString playingStyle MEMBER playingStyle CONSTANT)
    Q_PROPERTY(bool favourite MEMBER favourite CONSTANT)
    Q_PROPERTY(int rating MEMBER rating CONSTANT)
    Q_PROPERTY(int potential MEMBER potential CONSTANT)
    Q_PROPERTY(int levelCap MEMBER levelCap CONSTANT)
    Q_PROPERTY(QList<int> values MEMBER values CONSTANT)
    Q_PROPERTY(QList<int> lags MEMBER lags CONSTANT)

public:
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
    /// While the rows are compared, each value minus the best of its column: 0 at the best, below 0 elsewhere.
    /// Otherwise empty.
    QList<int> lags;
};

} // namespace tarnix
