#pragma once

#include "teams_real_life/football/FootballRecords.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

class FixtureInfoController;
class NotificationController;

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
/// The translation of a statistic's type, or the type itself when there is none.
[[nodiscard]] QString StatisticName(const QString& type);

/// The statistics view of a match.
class FixtureInfoFocusScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    /// Maps of `name`, `home`, `away` and `share`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    FixtureInfoFocusScreen(FixtureInfoController& controller, NotificationController& toast);

    bool ShowFixtureInfoFocusScreen(const QByteArray& body);
    void DestroyAllMatchStats();

    [[nodiscard]] const std::vector<MatchStat>& Stats() const { return rows; }
    [[nodiscard]] QVariantList Rows() const;

signals:
    void rowsChanged();

private:
    FixtureInfoController& controller;
    NotificationController& toast;
    std::vector<MatchStat> rows;
};

} // namespace tarnix
