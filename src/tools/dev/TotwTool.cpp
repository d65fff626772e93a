/*
 * Collects groups of cards and writes them to TOTW.xml without using the player database.
 * `Configure` fills the writer from the options and loads the stored groups; the operations then
 * choose the place, add a group or write them all, and `Finish` stores the list if it has grown.
 * The new group's values come from the options, so naming `AddToSpecialAgentList` twice in one run
 * adds the same group twice.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/TotwGroupsFile.h"
#include "tools/dev/TotwXmlCreator.h"
#include "tools/table_builder/IdentifierText.h"

#include <QFileInfo>

namespace tarnix {
namespace {

/// The tool "totw": the featured-group file writer.
class TotwTool : public Tool {
public:
    // The operations capture `this`, so the tool must not move; the base class rules out copying
    // and moving.
    TotwTool()
        : operations {
            {"SetDefaultSaveLocation", {}, "Save TOTW.xml in --data-dir",
                Does([this] { writer.SetDefaultSaveLocation(dataDir); })},
            {"AddToSpecialAgentList", {}, "Add a group of --name, --background and --player-ids",
                Calls(writer, &TotwXmlCreator::AddToSpecialAgentList)},
            {"CreateXml", {}, "Write every group to TOTW.xml, replacing the file whole",
                [this](const QStringList&) -> Operation::Work {
                    return [this]() -> std::optional<Task<>> {
                        // A mistyped groups file would otherwise replace TOTW.xml with an empty one.
                        if (groupsFileMissing && writer.totwList.empty()) {
                            // A missing file alone is no obstacle: "AddToSpecialAgentList then
                            // CreateXml" has a group by now and goes on, as in the first run with
                            // a new groups file.
                            throw std::invalid_argument(
                                "there is no groups file " + groupsFile.toStdString() + ", so TOTW.xml stays");
                        }
                        return writer.CreateXml();
                    };
                }},
        }
    {
    }

    [[nodiscard]] QString Name() const override { return "totw"; }
    [[nodiscard]] QString Description() const override
    {
        return "the featured-group file writer; --totw-groups keeps its groups between runs";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    [[nodiscard]] bool NeedsDatabase() const override { return false; }

    void Configure(const ToolOptions& options) override
    {
        if (options.playerIds) {
            static_cast<void>(ParseIdentifierText(*options.playerIds, identifiers64)); // checked before anything runs
            writer.playerIdString = *options.playerIds;
        }
        writer.name = options.name.value_or(QString());
        writer.backgroundName = options.background.value_or(QString());
        // Empty without --save-location; `SetDefaultSaveLocation` must then come before
        // `CreateXml`, which refuses an empty place.
        writer.saveLocation = options.saveLocation;
        dataDir = options.dataDir.isEmpty() ? DefaultDataFolder() : options.dataDir;
        groupsFile = options.totwGroups;
        // Noted separately because `LoadTotwGroups` gives an empty list both for a missing file
        // and for one that holds no groups.
        groupsFileMissing = !groupsFile.isEmpty() && !QFileInfo::exists(groupsFile);
        if (!groupsFile.isEmpty()) {
            writer.totwList = LoadTotwGroups(groupsFile);
        }
        // The operations only ever add groups, so comparing sizes in `Finish` is enough to notice
        // a change.
        loaded = writer.totwList.size();
    }

    void Finish(bool) override
    {
        // Runs after a failed step as well, so a group added before a failing `CreateXml` is kept.
        if (!groupsFile.isEmpty() && writer.totwList.size() != loaded) {
            SaveTotwGroups(groupsFile, writer.totwList);
        }
    }

    [[nodiscard]] QString Progress() const override
    {
        return Counted(static_cast<qsizetype>(writer.totwList.size()), "group") + " for " + writer.saveLocation;
    }

private:
    TotwXmlCreator writer;
    QString dataDir;
    QString groupsFile;
    bool groupsFileMissing = false;
    std::size_t loaded = 0;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeTotwTool()
{
    return std::make_unique<TotwTool>();
}

} // namespace tarnix
