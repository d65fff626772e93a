#pragma once

#include "content/update/BundleStore.h"
#include "content/update/ControlFile.h"

namespace tarnix {

/// Brings one read-only data pack, the previous one or the history, into place in the background. A failure leaves the
/// pack off for this run and its stored files as they are.
class DataPackLoader : public QObject {
    Q_OBJECT

public:
    DataPackLoader(const UpdateContext& context, BundleStore::Kind kind, DatabaseManager& database);

    void VersionCheck();
    /// Makes this run use the stored pack, whatever the control file offers.
    void PreserveLastDatabaseIfNoNetwork();
    [[nodiscard]] bool IsBusy() const { return tasks.IsBusy(); }

    /// From the control file; without a version there is no new pack.
    BundleOffer offer;

signals:
    void packReady(const QString& newVersionName, const QString& oldVersionName);

private:
    Task<> Provide(QString version, QUrl url);

    DirectoryCleaner& cleaner;
    BundleStore store;
    TaskScope tasks;
};

} // namespace tarnix
