#pragma once

#include "data/Player.h"
#include "platform/Guarded.h"
#include "platform/TaskScope.h"
#include "search/filters/Choice.h"
#include "search/rankings/RankedPlayers.h"

namespace tarnix {

class LocalizationController;
class SimplePlayerQuery;

/// The rankings: the best standard players of one position within one overall band. Every choice ranks anew.
class PlayerCharts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::Choice* position READ PositionInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* ball READ BallInput CONSTANT)
    Q_PROPERTY(tarnix::Choice* sortOrder READ SortOrderInput CONSTANT)
    Q_PROPERTY(bool asked MEMBER asked NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)

public:
    PlayerCharts(FrameLoop& loop, const Terms& terms, const SimplePlayerQuery& players,
        const LocalizationController& localization, RankedPlayers& rows);

    Guarded<Choice> position;
    /// The overall band: black, gold, silver, bronze or white.
    Guarded<Choice> ball;
    Guarded<Choice> sortOrder;

signals:
    void changed();

private:
    Choice* PositionInput() { return &position; }
    Choice* BallInput() { return &ball; }
    Choice* SortOrderInput() { return &sortOrder; }

    void Rank();
    Task<> InstantiateSearchObject(std::vector<Player> playerList);

    const SimplePlayerQuery& players;
    const LocalizationController& localization;
    RankedPlayers& rows;
    bool asked = false;
    bool failed = false;
    TaskScope building;
};

} // namespace tarnix
