#pragma once

#include <QStringList>

namespace tarnix {

/// The command lines of `tarnix-tools` that prepare a data pack from the developer sample, in the README's order.
/// They run in the sample's folder; "today" stands for the date on which the variations are inserted.
inline QList<QStringList> DataPackSteps()
{
    const auto line = [](const QString& text) { return text.split(' '); };
    return {
        line("--database working.db --history history.db history ChangedPlayerCount then StartDPStuff 22 3 7"),
        line("--database working.db newplayers ResetNewColumn then AddNewColumnsToDB then FindAndInsertNewPlayers "
             "then SetPlayerConditionRatings then CalculatePlayerOveralls"),
        line("--database working.db teams UpdatePlayerTeamsAndLeagues"),
        line("--database working.db newplayers DeleteUnwantedTables"),
        line("--database working.db levelcaps UpdateLevelCapAndCostForNewPlayers then CalculatePlayerOveralls false "
             "then UpdateItalianPlayersCost"),
        line("--database working.db --data-path . levelcapfile TestFetchPlayers"),
        line("--database working.db levelcaps DeleteUnwantedTables"),
        line("--database working.db formations DeleteAllRowsFromFormation then StartFormationConversion then "
             "DeleteTacticsAndTacticsFormationTables"),
        line("--database working.db --previous previous.db managers AddNewColumnToDb then StartManagerComparion"),
        line("--database working.db --groups groups.json --totw-groups totw-groups.json variations "
             "FindNewVariationPlayers"),
        line("--database working.db --groups groups.json variations AddAllVariationsToVariationDetailAndXmlCreator "
             "then UpdatePlayersVariationInPlayerExport then DeleteUnwantedTables"),
        line("--totw-groups totw-groups.json --save-location TOTW.xml totw CreateXml"),
    };
}

} // namespace tarnix
