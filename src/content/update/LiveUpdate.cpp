/*
 * Drives the content update from the first request to the announced database. Update reads the
 * control file, brings its bundle into place and opens it; AfterLoading then applies the level
 * caps and runs the follow-up steps. OK and Cancel on the panel lead to LoadLastDatabase instead,
 * which falls back to an in-memory database. These flows share `steps`, which is restarted on a
 * change of course, and `control`, which keeps its defaults until a control file has been
 * accepted.
 */
#include "content/update/LiveUpdate.h"

#include "content/internal/ContentLog.h"
#include "content/update/DirectoryCleaner.h"
#include "data/Schema.h"
#include "platform/Awaitables.h"
#include "platform/Guarded.h"
#include "platform/StoredSettings.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

// Set when a fresh working copy is about to be installed and deleted once the ratings are
// recomputed, so a refresh cut short is made up in a later run.
constexpr auto refreshKey = "myTeamRefreshPending";

const char* ControlFileName(PlatformKind platform)
{
    // Desktop, and any value outside the enumeration, ends at the test file.
    switch (platform) {
    case PlatformKind::Android:
        return "database.xml";
    case PlatformKind::IPhone:
        return "iosdatabase.xml";
    case PlatformKind::Desktop:
        break;
    }
    return "TESTdatabase.xml";
}

} // namespace

LiveUpdate::LiveUpdate(const UpdateContext& context, const Endpoints& endpoints, PlatformKind platform,
    Databases& databases, UpdatePanel& panel)
    : feeds(context, endpoints, databases.player)
    , previousPack(context, BundleStore::Kind::PreviousPack, databases.previousPack)
    , historyPack(context, BundleStore::Kind::HistoryPack, databases.history)
    , context(context)
    , databases(databases)
    , panel(panel)
    , controlFile(context.web, endpoints, ControlFileName(platform), "parsing error", platform != PlatformKind::Desktop)
    , store(context, BundleStore::Kind::Main, databases.player)
    , cancelTimer(context.loop)
    , steps(context.loop)
{
    // Runs before the copy is swapped in: if the run stops between the two, feeds and ratings are
    // applied once more instead of being left out.
    store.beforeFreshCopy = [this] {
        feeds.ResetVersions();
        // `this->` is needed because the constructor's parameter hides the member.
        this->context.settings.SetFlag(refreshKey, true);
    };
}

void LiveUpdate::Start()
{
    // Drops the connections of an earlier Start, or one press would be handled twice.
    disconnect(&panel, nullptr, this, nullptr);
    connect(&panel, &UpdatePanel::okPressed, this, &LiveUpdate::CloseLiveUpdatePanel);
    connect(&panel, &UpdatePanel::retryPressed, this, &LiveUpdate::RetryUpdateButton);
    connect(&panel, &UpdatePanel::cancelPressed, this, &LiveUpdate::StopLiveUpdate);
    cancelTimer.Restart(ShowCancelButtonTimer());
    steps.Restart(Update());
}

void LiveUpdate::WindowShown()
{
    windowShown = true;
    emit windowShownChanged();
}

Task<QString> LiveUpdate::Load(QString version)
{
    // The flag is tested first because a signal sent earlier would not come again, and the wait
    // might not end.
    if (!windowShown) {
        co_await Emitted(this, &LiveUpdate::windowShownChanged);
    }
    co_return co_await store.Load(version);
}

void LiveUpdate::StopLiveUpdate()
{
    steps.StopAll();
    CloseLiveUpdatePanel();
}

void LiveUpdate::CloseLiveUpdatePanel()
{
    StopCancelTimer();
    previousPack.PreserveLastDatabaseIfNoNetwork();
    historyPack.PreserveLastDatabaseIfNoNetwork();
    steps.Restart(LoadLastDatabase());
}

Task<> LiveUpdate::ShowCancelButtonTimer()
{
    co_await Wait(1s);
    // Without a stored version there is nothing to go back to, so no cancel is offered.
    panel.OfferCancel(store.StoredVersion().has_value());
}

void LiveUpdate::StopCancelTimer()
{
    // The timer goes first, or it could offer the button again after it was withdrawn.
    cancelTimer.StopAll();
    panel.OfferCancel(false);
}

Task<> LiveUpdate::Update()
{
    const bool read = co_await GetRequest();
    if (!read) {
        StopCancelTimer();
        co_return;
    }
    const bool loaded = co_await VersionCheck();
    if (!loaded) {
        cancelTimer.StopAll();
        co_return;
    }
    panel.Say(tr("Download Complete"));
    co_await AfterLoading(control.database.version);
}

Task<bool> LiveUpdate::GetRequest()
{
    panel.Say(tr("Contacting Server..."));
    qCInfo(contentLog) << "getAttempts:" << controlFile.FailedAttempts();
    const MirroredFile::Reader read = [this](const QByteArray& xml) {
        ControlFile file = ControlFile::Parse(xml);
        if (!store.MayUse(file.database.version)) {
            throw FeedError("the version would take the files of another bundle");
        }
        // Replaced only when the file was accepted, so a refused one leaves the earlier content in
        // force.
        control = std::move(file);
    };
    const MirroredFile::Result result = co_await controlFile.Fetch(read);
    if (!result.readable) {
        panel.Fail(tr("The server's answer cannot be read"));
    } else if (result.response.outcome == Response::Outcome::HttpError) {
        panel.Fail(tr("Version Check %1").arg(result.response.error));
    } else if (!result.Ok()) {
        panel.Fail(result.response.error);
    } else {
        previousPack.offer = control.previousPack;
        historyPack.offer = control.historyPack;
        Attempt("Applying the control file", [this] { emit controlFileRead(control); });
    }
    co_return result.Ok();
}

Task<bool> LiveUpdate::VersionCheck()
{
    using Outcome = BundleStore::Download::Outcome;
    const QString version = control.database.version;
    // Named now, so that the cleaning after loading spares the files about to be fetched.
    context.cleaner.KeepVersion(version);
    panel.Say(tr("Version Check..."));

    // A bad bundle, cached or fresh, earns one more download.
    int downloadsLeft = 2;
    if (version == store.StoredVersion()) {
        panel.Say(tr("Up To Date"));
        if (store.HasBundle(version)) {
            panel.Say(tr("Loading Database"));
            const QString error = co_await Load(version);
            if (error.isEmpty()) {
                co_return true;
            }
            // The cached bundle counts as the first try, which leaves one download; a missing
            // bundle leaves both.
            --downloadsLeft;
        } else {
            panel.Say(tr("Database Missing"));
        }
    }
    // Damaged as the start value lets the loop begin. With two tries left, a second damaged
    // download ends it; a connection, HTTP or write failure ends it at once.
    Outcome outcome = Outcome::Damaged;
    while (outcome == Outcome::Damaged && downloadsLeft-- > 0) {
        outcome = co_await panel.Download(store, version, control.database.url);
    }
    if (outcome != Outcome::Stored) {
        co_return false;
    }
    panel.Say(tr("Loading Database"));
    const QString error = co_await Load(version);
    if (!error.isEmpty()) {
        panel.Fail(tr("Loading Database Failed") + '\n' + error);
    }
    co_return error.isEmpty();
}

Task<> LiveUpdate::LoadLastDatabase()
{
    if (const std::optional<QString> stored = store.StoredVersion()) {
        context.cleaner.KeepVersion(*stored);
        panel.Say(tr("Loading Last Database"));
        const QString error = co_await Load(*stored);
        if (error.isEmpty()) {
            co_await AfterLoading(*stored);
            co_return;
        }
        // A sound bundle that cannot be unpacked: say why, and let the next OK go on without it.
        if (store.HasBundle(*stored) && !std::exchange(toldOfLoadFailure, true)) {
            // OK then leads through CloseLiveUpdatePanel back to this method, where the flag, now
            // true, lets a second failure go on to the in-memory database.
            panel.Fail(tr("Loading Database Failed") + '\n' + error);
            co_return;
        }
    }
    // AfterLoading is skipped on this path, so no feeds are applied to the temporary database and
    // the cleaner does not run.
    databases.player.Open(":memory:");
    CreatePlayerDatabase(databases.player);
    panel.SetNoContent(true);
    panel.Hide();
    emit databaseReady();
}

Task<> LiveUpdate::AfterLoading(QString version)
{
    StopCancelTimer();
    panel.SetNoContent(false);
    Attempt("Announcing the database", [this] { emit databaseReady(); });
    co_await Wait(1s);

    if (feeds.LevelCapsAreDue(control.maxLevelUpdateVersion)) {
        qCInfo(contentLog, "Updating max levels");
        panel.Say(tr("Updating max levels"));
        // A task of its own, so that its failure does not keep the panel up.
        const TaskHandle feed = steps.Start(feeds.UpdateLevelCaps(control.maxLevelUpdateVersion));
        // Waits so that the steps below come after the new caps; whether the feed succeeded is not
        // looked at.
        co_await feed.Finished();
        qCInfo(contentLog, "Liveupdate resume");
    }
    // Without this asset the whole sequence is skipped, including the packs, the cleaning and the
    // other two feeds.
    if (const std::optional<QByteArray> featuredGroups = store.ReadAsset(version, "TOTW.xml")) {
        RunPostLoadSequence(*featuredGroups);
    } else {
        qCInfo(contentLog, "No TOTW script\nDBManager active = True");
    }
    panel.Hide();
}

void LiveUpdate::RunPostLoadSequence(const QByteArray& featuredGroups)
{
    panel.Say(tr("Populating Special Agents"));
    const std::function<void()> sequence[] = {
        [this] { emit maxLevelSwitchWanted(); },
        [this] {
            // The key is deleted after the call, so an exception leaves it for the next run.
            if (updatePlayerConditionRatings && context.settings.HasKey(refreshKey)) {
                updatePlayerConditionRatings();
                context.settings.DeleteKey(refreshKey);
            }
        },
        [&] { emit featuredGroupsArrived(featuredGroups); },
        [this] { emit recentManagerChangesWanted(); },
        [this] { emit newPlayersWanted(); },
        [this] { emit inFormPlayersWanted(); },
        [this] { emit shortListWanted(); },
        [this] {
            // The cleaner may run only once both packs have named their files.
            previousPack.VersionCheck();
            historyPack.VersionCheck();
            context.cleaner.DeleteFiles();
        },
        [this] { emit frameRateOptionsWanted(); },
        [this] { feeds.TestGetJson(); },
        [this] { feeds.CheckVersion(control.playerBoostUpdateVersion); },
    };
    // Attempt contains each failure, so one failing step does not keep the later ones from
    // running. The steps borrow `featuredGroups` by reference, which holds because nothing is
    // awaited here.
    for (const auto& step : sequence) {
        Attempt("A step after loading", step);
    }
}

} // namespace tarnix
