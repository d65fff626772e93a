#pragma once

#include "content/update/ContentFeeds.h"
#include "content/update/DataPackLoader.h"
#include "content/update/UpdatePanel.h"
#include "data/Databases.h"
#include "platform/PlatformKind.h"

namespace tarnix {

/// Brings the player database and its feeds up to the server's versions, once per start. However that goes, the user
/// can end up with a working database: the new one, the last good one, or an empty one.
class LiveUpdate : public QObject {
    Q_OBJECT

public:
    LiveUpdate(const UpdateContext& context, const Endpoints& endpoints, PlatformKind platform, Databases& databases,
        UpdatePanel& panel);

    void Start();
    /// Until `WindowShown`, the update asks the server as ever but opens no database, so that opening one does not
    /// hold up the window's first frame.
    void WaitForWindow() { windowShown = false; }
    void WindowShown();
    /// The player database's bundles, which the older downloader shares.
    [[nodiscard]] BundleStore& Store() { return store; }
    void StopLiveUpdate();
    void CloseLiveUpdatePanel();
    void RetryUpdateButton() { Start(); }
    /// Feeds or data packs are still on their way, as they may be after the panel has gone.
    [[nodiscard]] bool IsBusy() const { return feeds.IsBusy() || previousPack.IsBusy() || historyPack.IsBusy(); }

    /// Copies the conditions of a new database into My Team. It stays due, across starts, until it has returned.
    std::function<void()> updatePlayerConditionRatings;
    ContentFeeds feeds;
    DataPackLoader previousPack;
    DataPackLoader historyPack;

signals:
    void controlFileRead(const tarnix::ControlFile& file);
    /// From now on the player database may be read.
    void databaseReady();

    // The post-load sequence, in its order. A step that fails does not keep the others from running.
    void maxLevelSwitchWanted();
    void featuredGroupsArrived(const QByteArray& xml);
    void recentManagerChangesWanted();
    void newPlayersWanted();
    void inFormPlayersWanted();
    void shortListWanted();
    void frameRateOptionsWanted();

    void windowShownChanged();

private:
    Task<> Update();
    Task<bool> GetRequest();
    Task<bool> VersionCheck();
    Task<> LoadLastDatabase();
    /// The store's `Load`, once the window has been shown.
    Task<QString> Load(QString version);
    Task<> AfterLoading(QString version);
    Task<> ShowCancelButtonTimer();
    void StopCancelTimer();
    void RunPostLoadSequence(const QByteArray& featuredGroups);

    UpdateContext context;
    Databases& databases;
    UpdatePanel& panel;
    MirroredFile controlFile;
    BundleStore store;
    ControlFile control;
    bool toldOfLoadFailure = false;
    bool windowShown = true;
    TaskScope cancelTimer;
    TaskScope steps;
};

} // namespace tarnix
