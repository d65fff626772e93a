/*
 * Offers the variation updater as a tool with five operations. Configure validates the options and
 * loads the group files into the lists of updater and writer, the operations then work on those
 * lists and on the database, and Finish saves a list whose number of groups has changed. The files
 * thus carry groups from one run to the next.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/TotwGroupsFile.h"
#include "tools/dev/TotwXmlCreator.h"
#include "tools/dev/VariationUpdater.h"
#include "tools/table_builder/IdentifierText.h"

namespace tarnix {
namespace {

using Updater = VariationUpdater;

/// The tool "variations": the variation updater, which hands its groups to the featured-group writer's file.
class VariationsTool : public Tool {
public:
    explicit VariationsTool(DatabaseManager& database)
        : updater(database, writer)
        , operations {
              {"FindNewVariationPlayers", {}, "Group the players of VariationDetailNEW that VariationDetail lacks",
                  Calls(updater, &Updater::FindNewVariationPlayers), Operation::writesNothing},
              {"AddToSpecialAgentList", {}, "Add a group of --player-ids and --variation, without a name",
                  Calls(updater, &Updater::AddToSpecialAgentList), Operation::writesNothing},
              {"AddAllVariationsToVariationDetailAndXmlCreator", {}, "Insert the groups' players into VariationDetail",
                  Calls(updater, &Updater::AddAllVariationsToVariationDetailAndXmlCreator)},
              {"UpdatePlayersVariationInPlayerExport", {}, "Write each group's variation to its cards",
                  Calls(updater, &Updater::UpdatePlayersVariationInPlayerExport)},
              {"DeleteUnwantedTables", {}, "Drop VariationDetailNEW", Calls(updater, &Updater::DeleteUnwantedTables)},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "variations"; }
    [[nodiscard]] QString Description() const override
    {
        return "the variation updater; --groups keeps its groups between runs, so that their variation can be "
               "edited, and --totw-groups those it hands to totw";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }

    void Configure(const ToolOptions& options) override
    {
        if (options.variation) {
            // toInt refuses fractions, trailing letters and numbers beyond the range of int: "3"
            // gives 3, while "3.5" clears `whole` and throws.
            bool whole = false;
            updater.variation = options.variation->toInt(&whole);
            if (!whole) {
                throw std::invalid_argument(
                    "--variation takes a whole number, not \"" + options.variation->toStdString() + '"');
            }
        }
        if (options.playerIds) {
            static_cast<void>(ParseIdentifierText(*options.playerIds, identifiers64)); // checked before anything runs
            updater.playerIdString = *options.playerIds;
        }
        groupsFile = options.groups;
        totwFile = options.totwGroups;
        if (!groupsFile.isEmpty()) {
            updater.totwList = LoadTotwGroups(groupsFile);
        }
        if (!totwFile.isEmpty()) {
            writer.totwList = LoadTotwGroups(totwFile);
        }
        // Taken after both loads, because Finish compares against these counts.
        loaded = {updater.totwList.size(), writer.totwList.size()};
    }

    // Saves only when the number of groups has changed; the argument plays no part. Three groups
    // loaded and two found by a search make five, so the file is written, while a run that only
    // updates cards leaves it and any hand edits in it untouched.
    void Finish(bool) override
    {
        if (!groupsFile.isEmpty() && updater.totwList.size() != loaded.first) {
            SaveTotwGroups(groupsFile, updater.totwList);
        }
        if (!totwFile.isEmpty() && writer.totwList.size() != loaded.second) {
            SaveTotwGroups(totwFile, writer.totwList);
        }
    }

    // The number of groups includes those loaded from the file, while the number of new players
    // comes from the search alone.
    [[nodiscard]] QString Progress() const override
    {
        return QString("%1 new, %2 inserted, %3 updated, %4")
            .arg(updater.totalPlayers)
            .arg(updater.playersCompleted)
            .arg(Counted(updater.playersInPlayerExportedCompleted, "card"))
            .arg(Counted(static_cast<qsizetype>(updater.totwList.size()), "group"));
    }

private:
    // The updater keeps a reference to the writer, and the operations are bound to the updater.
    // Members are built in the order of declaration and destroyed in reverse, so each has to stay
    // ahead of what depends on it.
    TotwXmlCreator writer;
    Updater updater;
    QString groupsFile;
    QString totwFile;
    std::pair<std::size_t, std::size_t> loaded;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeVariationsTool(DatabaseManager& database)
{
    return std::make_unique<VariationsTool>(database);
}

} // namespace tarnix
