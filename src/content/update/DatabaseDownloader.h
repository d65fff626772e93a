#pragma once

#include "content/update/UpdatePanel.h"
#include "platform/TaskScope.h"

#include <functional>

namespace tarnix {

class Endpoints;
class LiveUpdate;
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

/// What starts the content update: the older downloader where the configuration chooses it, else the live update.
[[nodiscard]] std::function<void()> ChosenUpdate(
    const StoredSettings& configuration, LiveUpdate& live, DatabaseDownloader& older);

} // namespace tarnix
