#pragma once

#include "data/Feeds.h"
#include "platform/DatabaseManager.h"
#include "platform/Task.h"

#include <QDate>

#include <functional>

namespace tarnix {

class TotwXmlCreator;

/// Brings the special-agent table `VariationDetail` up to date from the imported list `VariationDetailNEW`: finds
/// the players it lacks, groups them by name for the featured-group file, inserts them and writes their variation.
class VariationUpdater {
public:
    using Clock = std::function<QDate()>;

    VariationUpdater(DatabaseManager& dbManager, TotwXmlCreator& totwXmlCreator, Clock today = &QDate::currentDate);

    void FindNewVariationPlayers();
    /// Adds a group of `variation` and the identifiers of `playerIdString`, without a name, at the end.
    void AddToSpecialAgentList();
    /// Adds a group at the front; throws `std::invalid_argument` for a bad text.
    void AddToSpecialAgentListFromScript(const QString& idString, const QString& name, int variation);
    /// Inserts one row per identifier of each group, one per step, all with the day on which it started.
    Task<> AddAllVariationsToVariationDetailAndXmlCreator();
    /// Writes each group's variation to its players, one per step.
    Task<> UpdatePlayersVariationInPlayerExport();
    void DeleteUnwantedTables();

    int variation = 0;
    QString playerIdString;
    std::vector<TotwSubClass> totwList;
    int totalPlayers = 0;
    int playersCompleted = 0;
    int playersInPlayerExportedCompleted = 0;

private:
    Task<> AddAllVariationsToVariationDetailIenumarator(QString date);
    Task<> UpdatePlayersVariationInPlayerExportIenumerator();

    DatabaseManager& dbManager;
    TotwXmlCreator& totwXmlCreator;
    Clock today;
};

} // namespace tarnix
