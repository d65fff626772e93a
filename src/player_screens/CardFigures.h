#pragma once

#include "progression/CardTraining.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// What is shown of a card and follows the choices made for it.
struct CardFigures {
    Q_GADGET
    QML_VALUE_TYPE(cardFigures)
    Q_PROPERTY(int overall MEMBER overall CONSTANT)
    Q_PROPERTY(QList<int> stats MEMBER stats CONSTANT)
    Q_PROPERTY(QList<int> overalls MEMBER overalls CONSTANT)
    Q_PROPERTY(QList<qreal> radar MEMBER radar CONSTANT)
    Q_PROPERTY(QList<int> inspire MEMBER inspire CONSTANT)
    Q_PROPERTY(QList<int> playstyles MEMBER playstyles CONSTANT)
    Q_PROPERTY(QList<int> increments MEMBER increments CONSTANT)
    Q_PROPERTY(int mostIncrements MEMBER mostIncrements CONSTANT)
    Q_PROPERTY(QString points MEMBER points CONSTANT)
    Q_PROPERTY(bool resettable MEMBER resettable CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(int highestLevel MEMBER highestLevel CONSTANT)
    Q_PROPERTY(int levelCap MEMBER levelCap CONSTANT)
    Q_PROPERTY(int contractCost MEMBER contractCost CONSTANT)
    Q_PROPERTY(QString experienceGathered MEMBER experienceGathered CONSTANT)
    Q_PROPERTY(QString experienceNeeded MEMBER experienceNeeded CONSTANT)
    Q_PROPERTY(int condition MEMBER condition CONSTANT)
    Q_PROPERTY(int tps MEMBER tps CONSTANT)
    Q_PROPERTY(bool boosted MEMBER boosted CONSTANT)
    Q_PROPERTY(int position MEMBER position CONSTANT)

public:
    [[nodiscard]] static CardFigures Of(const CardTraining& training, GameMode mode);
    /// Replaces the abilities, which are kept in the order of the screens.
    void SetStats(const Abilities& abilities);

    int overall = 0;
    QList<int> stats;
    QList<int> overalls;
    QList<qreal> radar;
    QList<int> inspire;
    QList<int> playstyles;
    QList<int> increments;
    /// What the whole budget would buy in one group.
    int mostIncrements = 0;
    QString points;
    /// No points are left, so the max-level button resets.
    bool resettable = false;
    int level = 1;
    int highestLevel = 1;
    int levelCap = 0;
    int contractCost = 0;
    // Rich text; empty for a card without levels.
    QString experienceGathered;
    QString experienceNeeded;
    int condition = 0;
    int tps = neutralTps;
    bool boosted = false;
    int position = 0;
};

} // namespace tarnix
