#pragma once

#include "platform/TaskScope.h"
#include "squad/SquadBuilder.h"
#include "squad/SquadPlayerSearch.h"

namespace tarnix {

class SearchByMaxStatScript;

/// Fills the squad by itself: each slot with the best card not yet chosen that fits its position, an overall range, a
/// lowest condition and a share of the budget, widening the search while nobody fits.
class AutoSquadBuilder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool windowOpen MEMBER windowOpen NOTIFY windowChanged)
    Q_PROPERTY(int minOverall MEMBER minOverall NOTIFY rangeChanged)
    Q_PROPERTY(int maxOverall MEMBER maxOverall NOTIFY rangeChanged)
    Q_PROPERTY(int lowestOverall READ LowestOverall CONSTANT)
    Q_PROPERTY(int highestOverall READ HighestOverall CONSTANT)
    Q_PROPERTY(int strength MEMBER strength NOTIFY strengthChanged)
    Q_PROPERTY(int lowestStrength READ LowestStrength CONSTANT)
    Q_PROPERTY(int highestStrength READ HighestStrength CONSTANT)
    Q_PROPERTY(QList<int> starStrengths READ StarStrengths CONSTANT)
    Q_PROPERTY(int targetOverallLevel MEMBER targetOverallLevel NOTIFY strengthChanged)
    Q_PROPERTY(int strengthStars READ StrengthStars NOTIFY strengthChanged)
    Q_PROPERTY(int condition MEMBER condition NOTIFY settingsChanged)
    Q_PROPERTY(QString budget MEMBER budget NOTIFY settingsChanged)
    Q_PROPERTY(bool bench MEMBER bench NOTIFY settingsChanged)
    Q_PROPERTY(bool myPlayers MEMBER myPlayers NOTIFY settingsChanged)
    Q_PROPERTY(bool building READ Building NOTIFY buildingChanged)

public:
    /// `pick(n)` draws a whole number from 0 to n - 1.
    AutoSquadBuilder(SquadBuilder& squadBuilder, const SquadPlayerSearch& search, const SearchByMaxStatScript& maxStats,
        NotificationController& toast, FrameLoop& loop, std::function<int(int)> pick);

    [[nodiscard]] static int OveralRatingForTeamStrength(int targetTeamStrength);
    /// The bench's positions for one build, slots 11 to 17.
    [[nodiscard]] std::array<Position, 7> BenchPositions() const;
    [[nodiscard]] const std::vector<PlayerId>& SelectedPlayers() const { return squadPlayersSelectedList; }

    Q_INVOKABLE void OpenCloseSquadBuilderSettings();
    /// True when it was open.
    Q_INVOKABLE bool CloseAutoSquadBuilderPanel();
    Q_INVOKABLE void BuildSquadButtonSquad();
    Q_INVOKABLE void TestAutoSquad();
    Q_INVOKABLE void BlackBallFormSquad() { SetRange(85, 109); }
    Q_INVOKABLE void GoldBallFormSquad() { SetRange(80, 84); }
    Q_INVOKABLE void SilverBallFormSquad() { SetRange(75, 79); }
    Q_INVOKABLE void BronzeBallFormSquad() { SetRange(70, 74); }
    Q_INVOKABLE void WhiteBallFormSquad() { SetRange(40, 69); }
    Q_INVOKABLE void SetRange(int low, int high);
    /// The strength slider moved, or a star was pressed.
    Q_INVOKABLE void GetTargetOverallRatingForTeamStrength(int teamStrength);

    [[nodiscard]] static int LowestOverall() { return 40; }
    [[nodiscard]] static int HighestOverall() { return 109; }
    [[nodiscard]] static int LowestStrength() { return 1100; }
    [[nodiscard]] static int HighestStrength() { return 3200; }
    [[nodiscard]] static QList<int> StarStrengths() { return {1200, 1701, 1901, 2301, 2801}; }
    [[nodiscard]] int StrengthStars() const;
    [[nodiscard]] bool Building() const { return builds.IsBusy(); }

    /// A build from `minOverall` to `maxOverall`; none while one runs, or when the budget is no whole number.
    void AutoBuildSquad(int from, int to);

signals:
    void windowChanged();
    void rangeChanged();
    void strengthChanged();
    void settingsChanged();
    void buildingChanged();

private:
    Task<> Build(int from, int to, int budgetPerGame);
    /// Up to twenty widening calls of up to six queries, each a step of its own.
    Task<> AutoSquadBuilderSearchPlayers(int slot, AutoSearch search);
    void SetWindow(bool open);

    SquadBuilder& squadBuilder;
    const SquadPlayerSearch& search;
    const SearchByMaxStatScript& maxStats;
    NotificationController& toast;
    std::function<int(int)> pick;
    bool windowOpen = false;
    int minOverall = 75;
    int maxOverall = 109;
    int strength = 2300;
    int targetOverallLevel = 84;
    int condition = 2;
    QString budget = "1000";
    bool bench = true;
    bool myPlayers = false;
    std::vector<PlayerId> squadPlayersSelectedList;
    TaskScope builds;
};

} // namespace tarnix
