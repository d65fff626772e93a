#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// Gives the My Team database every table and column that it lacks. They are those of the player database, so that
/// one query runs on either, and the level at which a card is kept.
void CompleteMyTeamTables(DatabaseManager& myTeam);

/// Inserts rows into a table, leaving out the columns that it does not have.
void InsertRows(DatabaseManager& database, const QString& table, const SqlTable& rows);

} // namespace tarnix
