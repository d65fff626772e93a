/*
 * Turns ratings, codes and costs into small indexes, either by counting ascending thresholds or by
 * a short table with a fallback for codes outside it. The letters and stars build on the same
 * indexes.
 */
#include "ui/PlayerDisplay.h"

namespace tarnix {
namespace {

/// How many of the ascending thresholds a value reaches.
int Reached(int value, std::initializer_list<int> thresholds)
{
    return static_cast<int>(std::ranges::count_if(thresholds, [value](int threshold) { return value >= threshold; }));
}

} // namespace

int PlayerDisplay::StatColor(int stat)
{
    // Three thresholds give 0 to 3, so the lookup stays inside the table: 85 reaches two and gives
    // 3.
    return std::array {0, 2, 3, 4}[Reached(stat, {70, 80, 90})];
}

int PlayerDisplay::FootStatColor(int stat)
{
    return QList {0, 0, 1, 3, 4}.value(stat);
}

int PlayerDisplay::FormStatColor(int stat)
{
    return std::array {0, 2, 3, 4}[Reached(stat, {5, 6, 8})];
}

int PlayerDisplay::InjuryResStatColor(int stat)
{
    return QList {0, 0, 2, 4}.value(stat);
}

int PlayerDisplay::PlayerBallColor(int overall)
{
    return Reached(overall, {70, 75, 80, 85});
}

int PlayerDisplay::PlayerConditionColor(int condition)
{
    return condition >= 0 && condition <= 4 ? condition : 2;
}

QString PlayerDisplay::PlayerCondition(int condition)
{
    // Code 7 first falls back to 2, so it reads C.
    return QChar("EDCBA"[PlayerConditionColor(condition)]);
}

int PlayerDisplay::PlayerThemeColor(int playerType)
{
    return QList {0, 1, 2, 3, 4, 5, 2}.value(playerType, 1);
}

int PlayerDisplay::StarCount(int overall, int playerCost)
{
    // A cost of 11,000 reaches two thresholds: 3 stars.
    return 1 + (playerCost != 0 ? Reached(playerCost, {4'300, 11'000, 39'000, 96'000}) : PlayerBallColor(overall));
}

} // namespace tarnix
