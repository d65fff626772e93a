#pragma once

#include "content/update/UpdatePanel.h"
#include "platform/TaskScope.h"

namespace tarnix {

class Endpoints;
class StoredSettings;

/// The earlier form of the content update: the player database alone, from the older content host, with no backup,
/// no feeds and no way back to the last database.
class DatabaseDownloader : public QObject {
    Q_OBJECT

public:
    DatabaseDownloader(
        const UpdateContext& context, const Endpoints& endpoints, BundleStore& store, UpdatePanel& panel);

    void Start();

    /// Whether the configuration's `update/older` asks for it in place of the live update; it does not by default.
    [[nodiscard]] static bool IsChosen(const StoredSettings& configuration);

signals:
    void databaseReady();

private:
    Task<> Update();

    WebClient& web;
    QUrl databaseXmlAddress;
    UpdatePanel& panel;
    BundleStore& store;
    TaskScope steps;
};

} // namespace tarnix
