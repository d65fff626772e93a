#include "tools/dev/BuilderOptions.h"

namespace tarnix {

std::optional<PlayerId> ConfigureBuilder(TableBuilder& builder, const ToolOptions& options, IdentifierRange range)
{
    builder.gameMode = options.gameMode;
    builder.showDebug = options.showDebug;
    if (options.playerIds) {
        builder.playerIdString = *options.playerIds;
    }
    if (!options.playerList.isEmpty()) {
        std::vector<PlayerId> ids;
        for (const QString& piece : options.playerList.split(',')) {
            ids.push_back(ParseIdentifier(piece, range));
        }
        builder.editPlayerList = std::move(ids);
    }
    for (const auto& [file, pack] : {std::pair(options.datapackOne, &builder.dbManagerDatapackOne),
             {options.datapackTwo, &builder.dbManagerDatapackTwo}}) {
        if (!file.isEmpty()) {
            OpenExisting(*pack, file);
        }
    }
    if (options.singlePlayer.isEmpty()) {
        return std::nullopt;
    }
    return ParseIdentifier(options.singlePlayer, range);
}

} // namespace tarnix
