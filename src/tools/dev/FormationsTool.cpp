/*
 * Wraps the formation converter as a tool with three operations on the one database it is given.
 * The conversion reads Tactics and TacticsFormation, so the operation that drops them belongs
 * after it. Progress reads the converter's counters.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/Zuz22FormationConverterEditor.h"

namespace tarnix {
namespace {

using Converter = Zuz22FormationConverterEditor;

/// The tool "formations": the formation converter.
class FormationsTool : public Tool {
public:
    // The converter is declared before the operations, so it exists when they are bound to it.
    explicit FormationsTool(DatabaseManager& database)
        : converter(database)
        , operations {
              {"DeleteAllRowsFromFormation", {}, "Empty the table formations",
                  Calls(converter, &Converter::DeleteAllRowsFromFormation)},
              {"StartFormationConversion", {}, "Write one formations row per team from Tactics and TacticsFormation",
                  Calls(converter, &Converter::StartFormationConversion)},
              {"DeleteTacticsAndTacticsFormationTables", {}, "Drop TacticsFormation and Tactics",
                  Calls(converter, &Converter::DeleteTacticsAndTacticsFormationTables)},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "formations"; }
    [[nodiscard]] QString Description() const override { return "the formation converter, from the game's tactics"; }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions&) override { }
    [[nodiscard]] QString Progress() const override
    {
        // Without a total there is nothing to count, as before the first conversion.
        if (converter.totalTeams == 0) {
            return {};
        }
        return CountedOf(converter.totalConverted, converter.totalTeams, "team") + " converted";
    }

private:
    Converter converter;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeFormationsTool(DatabaseManager& database)
{
    // The operations are bound to the tool's own converter, so the tool stays in one place on the
    // heap and only its pointer moves.
    return std::make_unique<FormationsTool>(database);
}

} // namespace tarnix
