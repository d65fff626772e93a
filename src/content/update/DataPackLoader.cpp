/*
 * Chooses between the offered and the stored pack, then loads or downloads it in a task and
 * signals when it is open. PreserveLastDatabaseIfNoNetwork must come before VersionCheck, which
 * reads the offer. VersionCheck names the files to keep before it returns, so the cleaner can run
 * straight after it.
 */
#include "content/update/DataPackLoader.h"

#include "content/internal/ContentLog.h"
#include "content/update/DirectoryCleaner.h"

namespace tarnix {

DataPackLoader::DataPackLoader(const UpdateContext& context, BundleStore::Kind kind, DatabaseManager& database)
    : cleaner(context.cleaner)
    , store(context, kind, database)
    , tasks(context.loop)
{
}

void DataPackLoader::PreserveLastDatabaseIfNoNetwork()
{
    // An offer equal to the stored version stays, with its address, so that a missing bundle can
    // be fetched again.
    if (const std::optional<QString> stored = store.StoredVersion(); stored && stored != offer.version) {
        offer.version.clear();
    }
}

void DataPackLoader::VersionCheck()
{
    // The stored pack stays until its successor has loaded; the next start then cleans it away.
    const std::optional<QString> stored = store.StoredVersion();
    if (stored) {
        cleaner.KeepVersion(*stored);
    }
    if (store.MayUse(offer.version)) {
        cleaner.KeepVersion(offer.version);
        tasks.Restart(Provide(offer.version, offer.url));
    } else if (stored) {
        tasks.Restart(Provide(*stored, {}));
    }
}

Task<> DataPackLoader::Provide(QString version, QUrl url)
{
    bool ready = false;
    if (version == store.StoredVersion()) {
        ready = store.HasBundle(version) && (co_await store.Load(version)).isEmpty();
        if (!ready) {
            qCInfo(contentLog, "recheck download, database missing");
        }
    }
    // Reached by a new version and by a stored one that could not be loaded; the latter has no
    // address when the offer was refused.
    if (!ready && IsWebAddress(url)) {
        const BundleStore::Download download = co_await store.Fetch(version, url, nullptr);
        if (download.outcome == BundleStore::Download::Outcome::Stored) {
            ready = (co_await store.Load(version)).isEmpty();
        }
    }
    if (ready) {
        emit packReady(offer.newVersionName, offer.oldVersionName);
    }
}

} // namespace tarnix
