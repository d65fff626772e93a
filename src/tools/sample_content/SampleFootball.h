#pragma once

#include "tools/sample_content/Season.h"

#include <QDate>

namespace tarnix {

/// The sample clubs' real-life season as the football service knows them: their service ids are those of `IDTeam`,
/// and every match lies a number of days from the day on which it is asked for.
[[nodiscard]] QByteArray FootballSeasonFile(const Season& season);

/// What the football service answers for a path with its query, such as "/tarnix21?team=9001&season=2024&...", on the
/// day `today`; nothing for a path it does not know.
[[nodiscard]] std::optional<QByteArray> FootballAnswer(
    const QByteArray& seasonFile, const QString& pathAndQuery, const QDate& today);

/// Tells the sample server's football paths from the others.
[[nodiscard]] bool IsFootballPath(const QString& path);

} // namespace tarnix
