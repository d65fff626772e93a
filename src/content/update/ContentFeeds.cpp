/*
 * Applies three JSON feeds on top of the opened database. Level caps and boosts carry a version:
 * their coroutines fetch, write the rows, checkpoint the database and store the version last, so
 * an interrupted run is repeated at a later check. Events have no version and are passed on
 * through a signal. The level-cap coroutine is handed to the caller to run, whereas boosts and
 * events run as tasks of this object.
 */
#include "content/update/ContentFeeds.h"

#include "content/internal/ContentLog.h"
#include "platform/StoredSettings.h"
#include "progression/PlayerSpecialBoostManager.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

constexpr auto levelCapKey = "maxLevelUpdateVersion";
constexpr auto boostKey = "playerBoostUpdateVersion";

} // namespace

ContentFeeds::ContentFeeds(const UpdateContext& context, const Endpoints& endpoints, DatabaseManager& database)
    : settings(context.settings)
    , database(database)
    , levelCaps(context.web, endpoints, "jsonupdate/players.json", "max level json error")
    , boosts(context.web, endpoints, "jsonupdate/playerboost.json", "player boost json error")
    , events(context.web, endpoints, "events/events.json", "events json error")
    , tasks(context.loop)
{
}

void ContentFeeds::ResetVersions()
{
    // Zero is below any positive version, so both feeds count as due again.
    settings.SetInt(levelCapKey, 0);
    settings.SetInt(boostKey, 0);
}

template<class Entry>
Task<std::optional<std::vector<Entry>>> ContentFeeds::GetJson(
    MirroredFile& file, std::vector<Entry> (*parse)(const QByteArray&))
{
    std::optional<std::vector<Entry>> entries;
    // The reader writes into `entries` in this coroutine's frame, which lives until Fetch has
    // finished. If no body gets parsed, `entries` stays empty and the caller skips the feed.
    const MirroredFile::Reader read = [&](const QByteArray& body) {
        qCInfo(contentLog, "json downloaded");
        entries = parse(body);
    };
    co_await file.Fetch(read);
    co_return entries;
}

bool ContentFeeds::LevelCapsAreDue(int version) const
{
    // With no version stored, GetInt gives an empty optional, which compares less than any number,
    // so the feed is due.
    return version != 0 && settings.GetInt(levelCapKey) < version;
}

Task<> ContentFeeds::UpdateLevelCaps(int version)
{
    const auto players = co_await GetJson(levelCaps, ParseLevelCaps);
    if (!players || players->empty()) {
        co_return;
    }
    std::vector<PlayerId> ids;
    database.Transaction([&] {
        for (const JsonPlayer& player : *players) {
            database.Execute("UPDATE `player export` SET LevelCap = ?, BoostID = ? WHERE PlayerID = ?",
                {player.LevelCap, player.BoostID, player.PlayerID});
            ids.push_back(player.PlayerID);
            qCDebug(contentLog).noquote() << "player:" << player.PlayerID << player.Name << player.LevelCap;
        }
    });
    qCInfo(contentLog, "LevelCaps updated");
    co_await Wait(1s);
    qCInfo(contentLog, "go");
    Zuz22DatabaseEditor editor(database);
    const bool recomputed = co_await editor.EditListOfPlayers(ids, false);
    // Without a completed recomputation the feed stays due. The UPDATE sets absolute values, so
    // repeating it gives the same rows.
    if (recomputed) {
        MakeDurable();
        settings.SetInt(levelCapKey, version);
    }
}

void ContentFeeds::CheckVersion(int playerBoostUpdateVersion)
{
    if (settings.GetInt(boostKey).value_or(0) < playerBoostUpdateVersion) {
        tasks.Start(UpdateBoosts(playerBoostUpdateVersion));
    }
}

Task<> ContentFeeds::UpdateBoosts(int version)
{
    const auto entries = co_await GetJson(boosts, ParseBoosts);
    if (entries && !entries->empty()) {
        PlayerSpecialBoostManager(database).AddBoosts(*entries);
        qCInfo(contentLog, "Player boosts updated");
        co_await NextFrame();
        MakeDurable();
        settings.SetInt(boostKey, version);
    }
}

void ContentFeeds::TestGetJson()
{
    tasks.Start(UpdateEvents());
}

Task<> ContentFeeds::UpdateEvents()
{
    const auto entries = co_await GetJson(events, ParseEvents);
    // An empty list is passed on too; only a failed read is silent.
    if (entries) {
        emit eventsArrived(*entries);
    }
}

/// A stored version must never be ahead of the rows, not even after a power cut.
void ContentFeeds::MakeDurable()
{
    // In WAL mode a commit may still sit in the log; FULL copies the log into the database file
    // and syncs it.
    database.Execute("PRAGMA wal_checkpoint(FULL)");
}

} // namespace tarnix
