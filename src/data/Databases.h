#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// The files of the user's own data. Nothing that comes from the server may ever take or delete one of these names.
namespace stores {
inline constexpr auto myTeam = "club5.bytes";
inline constexpr auto shortlist = "club.bytes";
inline constexpr auto favourites = "fav.bytes";
inline constexpr auto transferTargets = "TTargets3.bytes";
inline constexpr auto squads = "sqb2.bytes";
inline constexpr std::array all {
    shortlist, myTeam, transferTargets, favourites, "SavedSquads.xml", "sqb.bytes", squads};
} // namespace stores

/// The databases that hold player cards. Each stays closed until the content update, or its store, hands it a file.
struct Databases {
    DatabaseManager player;
    DatabaseManager previousPack;
    DatabaseManager history;
    DatabaseManager myTeam;
};

} // namespace tarnix
