#pragma once

#include "platform/DatabaseManager.h"
#include "platform/WebClient.h"

namespace tarnix {

class DataFolder;
class DirectoryCleaner;
class StoredSettings;

/// What the parts of the content update share.
struct UpdateContext {
    FrameLoop& loop;
    const DataFolder& folder;
    StoredSettings& settings;
    WebClient& web;
    DirectoryCleaner& cleaner;
};

/// Keeps the bundle of one database in the data folder under its version's name, beside the working copy that SQLite
/// opens. Both are written aside, checked and then renamed, so a file under its own name is always whole.
class BundleStore {
public:
    enum class Kind { Main, PreviousPack, HistoryPack };

    struct Download {
        enum class Outcome { Stored, ConnectionFailure, HttpError, WriteFailure, Damaged };

        Outcome outcome;
        QString error;
    };

    BundleStore(const UpdateContext& context, Kind kind, DatabaseManager& database);

    /// The version that was last opened.
    [[nodiscard]] std::optional<QString> StoredVersion() const;
    /// False when the version's files would meet those of another version in use.
    [[nodiscard]] bool MayUse(const QString& version) const;
    [[nodiscard]] bool HasBundle(const QString& version) const;

    /// A version other than the stored one also gets a fresh working copy. A failure changes nothing.
    Task<Download> Fetch(QString version, QUrl url, std::function<void(double)> progress);
    /// Opens the version's working copy, unpacking one if there is no sound one, and then stores the version.
    /// A bundle that proves bad is discarded. Gives the reason of a failure, or the empty text.
    Task<QString> Load(QString version);
    [[nodiscard]] std::optional<QByteArray> ReadAsset(const QString& version, const QString& asset) const;

    /// Called before a fresh working copy takes its place.
    std::function<void()> beforeFreshCopy = [] {};

private:
    void InstallWorkingCopy(const QString& unpacked, const QString& version);
    [[nodiscard]] bool TryOpen(const QString& version);

    UpdateContext context;
    Kind kind;
    DatabaseManager& database;
};

} // namespace tarnix
