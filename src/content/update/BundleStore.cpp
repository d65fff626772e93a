/*
 * Downloads, unpacks and opens the packs of one kind and records their version. A pack is a bundle
 * file named after its version, with a working copy of the database unpacked from it. `Fetch`
 * writes to unfinished files, checks the database and moves them into place; `Load` opens the
 * working copy, rebuilds it from the bundle if need be, and stores the version. A bundle found
 * damaged on reading is removed, so that it can be fetched again.
 */
#include "content/update/BundleStore.h"

#include "content/internal/ContentLog.h"
#include "content/update/DirectoryCleaner.h"
#include "data/Schema.h"
#include "platform/Awaitables.h"
#include "platform/Bundle.h"
#include "platform/StoredSettings.h"

namespace tarnix {
namespace {

using Outcome = BundleStore::Download::Outcome;

/// The stored settings that name each kind's version.
constexpr std::array versionKeys {"DataBase", "PreviousDPVersion", "dpHistoryVersion"};

/// A file in the making, removed with its last owner unless it was moved into place.
class Unfinished {
public:
    // The deleter runs when the last copy goes. After a move into place it finds nothing to
    // remove.
    explicit Unfinished(const DataFolder& folder)
        : path(new QString(folder.UnfinishedFile()), [](const QString* file) {
            for (const QString& each : WithSideFiles(*file)) {
                QFile::remove(each);
            }
            delete file;
        })
    {
    }

    [[nodiscard]] const QString& Path() const { return *path; }

private:
    std::shared_ptr<const QString> path;
};

/// Unpacks a bundle's database, checks all of it and gives it its indexes. Throws when anything is wrong.
Task<> Unpack(const QString& bundle, const QString& version, const Unfinished& target)
{
    // The lambda keeps its own copy of `target`, so the file outlives a cancelled caller for as
    // long as the work goes on.
    return InBackground([bundle, version, target] {
        Bundle(bundle).Extract(WorkingCopyName(version), target.Path());
        DatabaseManager database;
        database.Open(target.Path(), DatabaseManager::Access::ReadWrite);
        // Only the main file is moved into place later, so no content may stay in a write-ahead
        // log beside it.
        database.Execute("PRAGMA journal_mode = DELETE");
        // `quick_check(1)` answers `ok` or the first problem.
        if (!HasPlayerTable(database) || database.QueryValue<QString>("PRAGMA quick_check(1)") != "ok") {
            throw DamagedDatabase("the bundle holds no sound player table");
        }
        database.Transaction([&] { CreateIndexes(database); });
    });
}

/// A full disk, unlike these, is no reason to throw a bundle away.
bool IsDamage(const std::exception& error)
{
    return dynamic_cast<const DamagedBundle*>(&error) || dynamic_cast<const DamagedDatabase*>(&error);
}

} // namespace

BundleStore::BundleStore(const UpdateContext& context, Kind kind, DatabaseManager& database)
    : context(context)
    , kind(kind)
    , database(database)
{
}

std::optional<QString> BundleStore::StoredVersion() const
{
    // The kind's value is the index, so the enum and `versionKeys` must keep the same order.
    const std::optional<QString> stored = context.settings.GetString(versionKeys.at(static_cast<int>(kind)));
    return stored && IsAcceptableVersion(*stored) ? stored : std::nullopt;
}

bool BundleStore::MayUse(const QString& version) const
{
    // With `v1` as the main version and `p1` as the previous one, `v1` is refused as a new
    // previous version until the main one has moved on.
    return version == StoredVersion()
        || (IsAcceptableVersion(version) && std::ranges::none_of(versionKeys, [&](const char* key) {
               const std::optional<QString> inUse = context.settings.GetString(key);
               return inUse && VersionsClash(version, *inUse);
           }));
}

bool BundleStore::HasBundle(const QString& version) const
{
    return QFile::exists(context.folder.File(version));
}

Task<BundleStore::Download> BundleStore::Fetch(QString version, QUrl url, std::function<void(double)> progress)
{
    const Unfinished bundle(context.folder);
    const Unfinished unpacked(context.folder);
    const RequestOptions options {std::move(progress), bundle.Path()};
    const Response response = co_await context.web.Get(url, options);
    Download result {Outcome::Stored, response.error};
    if (response.outcome == Response::Outcome::ConnectionFailure) {
        result.outcome = Outcome::ConnectionFailure;
    } else if (!response.Ok()) {
        result.outcome = response.outcome == Response::Outcome::HttpError ? Outcome::HttpError : Outcome::WriteFailure;
    } else {
        try {
            co_await Unpack(bundle.Path(), version, unpacked);
            // For the stored version only the bundle is renewed. Its working copy stays, and
            // `Load` replaces it if it does not open.
            if (version != StoredVersion()) {
                InstallWorkingCopy(unpacked.Path(), version);
            }
            // The bundle comes last: a stop before this line leaves `HasBundle` false for a new
            // version, so it is not taken for complete.
            MoveIntoPlace(bundle.Path(), context.folder.File(version));
        } catch (const std::runtime_error& error) {
            result = {IsDamage(error) ? Outcome::Damaged : Outcome::WriteFailure, error.what()};
        }
    }
    if (result.outcome != Outcome::Stored) {
        qCWarning(contentLog).noquote() << ": Error:" << result.error;
    }
    co_return result;
}

Task<QString> BundleStore::Load(QString version)
{
    const QString file = context.folder.File(version);
    try {
        // Checked even when a working copy exists, since the bundle is what it is rebuilt from and
        // what `ReadAsset` reads.
        if (!Bundle(file).Contains(WorkingCopyName(version))) {
            throw DamagedBundle();
        }
        if (!TryOpen(version)) {
            const Unfinished unpacked(context.folder);
            co_await Unpack(file, version, unpacked);
            InstallWorkingCopy(unpacked.Path(), version);
            if (!TryOpen(version)) {
                throw FileError("the database cannot be opened");
            }
        }
    } catch (const std::runtime_error& error) {
        qCWarning(contentLog) << error.what();
        if (IsDamage(error)) {
            QFile::remove(file);
        }
        co_return QString(error.what());
    }
    // Recorded only after the database has opened, so a failed load leaves the former version
    // stored.
    context.settings.SetString(versionKeys.at(static_cast<int>(kind)), version);
    co_return QString();
}

std::optional<QByteArray> BundleStore::ReadAsset(const QString& version, const QString& asset) const
{
    try {
        return Bundle(context.folder.File(version)).Read(asset);
    } catch (const FileError& error) {
        qCWarning(contentLog) << error.what();
        if (IsDamage(error)) {
            // The next start downloads it again.
            QFile::remove(context.folder.File(version));
        }
        return std::nullopt;
    }
}

void BundleStore::InstallWorkingCopy(const QString& unpacked, const QString& version)
{
    beforeFreshCopy();
    // SQLite would replay a former copy's log into the new one.
    const QString target = context.folder.File(WorkingCopyName(version));
    for (const QString& stale : WithSideFiles(target)) {
        // `remove` also returns false for a missing file, which is no failure here.
        if (QFile::exists(stale) && !QFile::remove(stale)) {
            throw FileError("the former working copy cannot be removed");
        }
    }
    MoveIntoPlace(unpacked, target);
}

bool BundleStore::TryOpen(const QString& version)
{
    const bool writes = kind == Kind::Main;
    try {
        database.Open(context.folder.File(WorkingCopyName(version)),
            writes ? DatabaseManager::Access::ReadWrite : DatabaseManager::Access::ReadOnly);
        // SQLite can open an empty file without complaint, so the table is the proof of a usable
        // copy.
        if (HasPlayerTable(database)) {
            if (writes) {
                database.UseWriteAheadLog();
                ConvertMarketValues(database);
            }
            return true;
        }
    } catch (const DatabaseError& error) {
        qCInfo(contentLog) << "There is no usable working copy:" << error.what();
    }
    // Reached also when the file opened but holds no player table.
    database.Close();
    return false;
}

} // namespace tarnix
