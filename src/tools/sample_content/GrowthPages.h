#pragma once

#include "data/CardIdentity.h"

#include <QByteArray>

#include <optional>

namespace tarnix {

/// What the growth pages of the outside player site are made of: one line per card of the player database.
[[nodiscard]] QByteArray GrowthFigures(const QString& database);
/// A card's page, on which its abilities grow evenly from level 1 to the level cap. Nothing for an unknown card.
[[nodiscard]] std::optional<QByteArray> GrowthPage(const QByteArray& figures, PlayerId id);

} // namespace tarnix
