#pragma once

#include "teams_real_life/football/FixtureDetailView.h"
#include "teams_real_life/football/FootballRecords.h"
#include "teams_real_life/football/RecordRows.h"

namespace tarnix {

/// One statistic of a match: both values as shown, and the home side's share of the bar.
struct MatchStat {
    bool operator==(const MatchStat&) const = default;

    /// A whole number or a decimal shows as sent, a percentage unchanged; anything else shows "0" and counts 0.
    static MatchStat SetMatchStat(const QString& statName, const QString& homeValue, const QString& awayValue);

    QString nameText;
    QString homeText;
    QString awayText;
    double homeCount = 0;
    double awayCount = 0;
    /// 0 to 1; the middle when both count 0.
    double share = 0.5;
};

/// The statistics paired by position; a side that the body lacks, or a shorter away list, reads as "0".
[[nodiscard]] std::vector<MatchStat> MatchStats(const statistics::Root& body);
/// The term of a statistic's type in the current language. A type without one is tidied: its underscores become
/// blanks and its first letter a capital.
[[nodiscard]] QString StatisticName(const QString& type);

/// The statistics view of a match.
class FixtureInfoFocusScreen : public tarnix::FixtureDetailView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    /// Rows of `name`, `home`, `away` and `share`.
    Q_PROPERTY(tarnix::RecordRows* rows READ Rows CONSTANT)

public:
    FixtureInfoFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    bool ShowFixtureInfoFocusScreen(const QByteArray& body) { return ShowBody(body); }
    void DestroyAllMatchStats();

    [[nodiscard]] const std::vector<MatchStat>& Stats() const { return rows.Rows(); }
    [[nodiscard]] RecordRows* Rows() { return &rows; }

private:
    void Fill(const QByteArray& body) override;

    Records<MatchStat> rows;
};

} // namespace tarnix
