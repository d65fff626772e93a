#include "teams_real_life/football/FixtureInfoFocusScreen.h"

#include "platform/Terms.h"
#include "teams_real_life/football/FixtureInfoController.h"
#include "teams_real_life/football/FootballClient.h"
#include "teams_real_life/football/FootballJson.h"

#include <QRegularExpression>

namespace tarnix {
namespace {

struct SideValue {
    QString text;
    double count = 0;
};

SideValue ReadValue(const QString& value)
{
    bool whole = false;
    const int number = value.toInt(&whole);
    if (whole) {
        return {QString::number(number), static_cast<double>(number)};
    }
    if (value.contains('%')) {
        return {value, static_cast<double>(value.chopped(1).trimmed().toInt())};
    }
    static const QRegularExpression decimal(R"(^\s*[-+]?\d+(\.\d+)?\s*$)");
    if (decimal.match(value).hasMatch()) {
        return {value.trimmed(), value.toDouble()};
    }
    return {"0", 0};
}

/// The statistic types that the service sends, as terms.
[[maybe_unused]] constexpr std::array statisticTypes {
    QT_TRANSLATE_NOOP("Term", "Shots on Goal"),
    QT_TRANSLATE_NOOP("Term", "Shots off Goal"),
    QT_TRANSLATE_NOOP("Term", "Total Shots"),
    QT_TRANSLATE_NOOP("Term", "Blocked Shots"),
    QT_TRANSLATE_NOOP("Term", "Shots insidebox"),
    QT_TRANSLATE_NOOP("Term", "Shots outsidebox"),
    QT_TRANSLATE_NOOP("Term", "Fouls"),
    QT_TRANSLATE_NOOP("Term", "Corner Kicks"),
    QT_TRANSLATE_NOOP("Term", "Offsides"),
    QT_TRANSLATE_NOOP("Term", "Ball Possession"),
    QT_TRANSLATE_NOOP("Term", "Yellow Cards"),
    QT_TRANSLATE_NOOP("Term", "Red Cards"),
    QT_TRANSLATE_NOOP("Term", "Goalkeeper Saves"),
    QT_TRANSLATE_NOOP("Term", "Total passes"),
    QT_TRANSLATE_NOOP("Term", "Passes accurate"),
    QT_TRANSLATE_NOOP("Term", "expected_goals"),
    QT_TRANSLATE_NOOP("Term", "goals_prevented"),
};

} // namespace

MatchStat MatchStat::SetMatchStat(const QString& statName, const QString& homeValue, const QString& awayValue)
{
    const SideValue home = ReadValue(homeValue);
    const SideValue away = ReadValue(awayValue);
    const double total = home.count + away.count;
    return {statName, home.text, away.text, home.count, away.count,
        home.count == 0 && away.count == 0 ? 0.5 : std::clamp(total == 0 ? 0.5 : home.count / total, 0.0, 1.0)};
}

QString StatisticName(const QString& type)
{
    if (type.contains('%')) {
        return Term(QT_TRANSLATE_NOOP("Term", "Passes")) + " %";
    }
    const QByteArray key = type.toUtf8();
    return Term(key.constData());
}

std::vector<MatchStat> MatchStats(const statistics::Root& body)
{
    static const std::vector<statistics::Statistic> none;
    const auto side = [&](std::size_t i) -> const std::vector<statistics::Statistic>& {
        return i < body.response.size() ? body.response[i].statistics : none;
    };
    const std::vector<statistics::Statistic>& home = side(0);
    const std::vector<statistics::Statistic>& away = side(1);
    std::vector<MatchStat> rows;
    rows.reserve(home.size());
    for (std::size_t i = 0; i < home.size(); ++i) {
        rows.push_back(MatchStat::SetMatchStat(
            StatisticName(home[i].type), home[i].value, i < away.size() ? away[i].value : QString()));
    }
    return rows;
}

FixtureInfoFocusScreen::FixtureInfoFocusScreen(FixtureInfoController& controller, NotificationController& toast)
    : controller(controller)
    , toast(toast)
{
}

bool FixtureInfoFocusScreen::ShowFixtureInfoFocusScreen(const QByteArray& body)
{
    if (body.isEmpty()) {
        controller.OpenView(FixtureInfoController::StatisticsView);
        return true;
    }
    std::vector<MatchStat> read;
    try {
        read = MatchStats(statistics::Read(body));
    } catch (const FootballBodyError& error) {
        ReportUnreadableBody(toast, "The statistics of a match", error);
        return false;
    }
    controller.OpenView(FixtureInfoController::StatisticsView);
    rows = std::move(read);
    emit rowsChanged();
    return true;
}

void FixtureInfoFocusScreen::DestroyAllMatchStats()
{
    rows.clear();
    emit rowsChanged();
}

QVariantList FixtureInfoFocusScreen::Rows() const
{
    QVariantList list;
    for (const MatchStat& row : rows) {
        list.append(QVariantMap {
            {"name", row.nameText}, {"home", row.homeText}, {"away", row.awayText}, {"share", row.share}});
    }
    return list;
}

} // namespace tarnix
