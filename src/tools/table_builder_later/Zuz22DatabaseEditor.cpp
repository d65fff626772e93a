#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include "platform/Guarded.h"
#include "tools/table_builder/BuilderLog.h"

namespace tarnix {

Zuz22DatabaseEditor::Zuz22DatabaseEditor(DatabaseManager& dbManager)
    : dbManager(dbManager)
{
}

const RecordMap<Zuz22DatabaseEditor::Listed>& Zuz22DatabaseEditor::Listed::Columns()
{
    static const auto columns = RecordMap<Listed>()
                                    .Add("PlayerID", &Listed::PlayerID)
                                    .Add("Name", &Listed::Name)
                                    .Add("Overall", &Listed::Overall);
    return columns;
}

void Zuz22DatabaseEditor::GetListOfAllPlayers()
{
    Report("List of all player retrieved");
    dbEditorplayers = dbManager.Query<Listed>("SELECT PlayerID, Name, Overall, HiddenPlayer FROM `player export`");
}

const std::vector<Zuz22DatabaseEditor::Listed>& Zuz22DatabaseEditor::WorkingList() const
{
    if (!dbEditorplayers) {
        throw std::runtime_error("no list of players has been read; run GetListOfAllPlayers first");
    }
    return *dbEditorplayers;
}

std::optional<Player> Zuz22DatabaseEditor::FindPlayer(PlayerId id)
{
    return dbManager.QueryFirst<Player>(QStringLiteral("SELECT * FROM `player export` WHERE PlayerID = ?"), {id});
}

Player Zuz22DatabaseEditor::ExistingPlayer(PlayerId id)
{
    std::optional<Player> player = FindPlayer(id);
    if (!player) {
        throw std::runtime_error("player " + std::to_string(id) + " has left the table");
    }
    return std::move(*player);
}

bool Zuz22DatabaseEditor::AttemptPlayer(const std::function<void()>& work)
{
    const bool done = Attempt("Editing a player", work);
    failedPlayers += done ? 0 : 1;
    return done;
}

void Zuz22DatabaseEditor::Debug(const QString& line) const
{
    if (showDebug) {
        Report(line);
    }
}

} // namespace tarnix
