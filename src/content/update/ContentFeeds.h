#pragma once

#include "content/update/BundleStore.h"
#include "content/update/MirroredFile.h"
#include "data/Feeds.h"
#include "platform/TaskScope.h"

namespace tarnix {

/// The three feeds that adjust the data between bundles. They fail silently, and a feed's version is stored only when
/// all of it has been applied.
class ContentFeeds : public QObject {
    Q_OBJECT

public:
    ContentFeeds(const UpdateContext& context, const Endpoints& endpoints, DatabaseManager& database);

    /// A fresh working copy has none of the feeds applied.
    void ResetVersions();

    [[nodiscard]] bool LevelCapsAreDue(int version) const;
    /// Writes the feed's level caps and boosts, and recomputes its players.
    Task<> UpdateLevelCaps(int version);
    /// Starts the boost feed if `playerBoostUpdateVersion` is newer than the stored one.
    void CheckVersion(int playerBoostUpdateVersion);
    /// Starts the event feed.
    void TestGetJson();
    [[nodiscard]] bool IsBusy() const { return tasks.IsBusy(); }

signals:
    void eventsArrived(const std::vector<tarnix::JsonEvent>& events);

private:
    template<class Entry>
    Task<std::optional<std::vector<Entry>>> GetJson(MirroredFile& file, std::vector<Entry> (*parse)(const QByteArray&));
    Task<> UpdateBoosts(int version);
    Task<> UpdateEvents();
    void MakeDurable();

    StoredSettings& settings;
    DatabaseManager& database;
    MirroredFile levelCaps;
    MirroredFile boosts;
    MirroredFile events;
    TaskScope tasks;
};

} // namespace tarnix
