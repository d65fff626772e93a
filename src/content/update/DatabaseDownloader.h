#pragma once

#include "content/update/UpdatePanel.h"
#include "platform/TaskScope.h"

namespace tarnix {

class Endpoints;

/// The earlier form of the content update: the player database alone, from the older content host, with no backup,
/// no feeds and no way back to the last database.
class DatabaseDownloader : public QObject {
    Q_OBJECT

public:
    DatabaseDownloader(
        const UpdateContext& context, const Endpoints& endpoints, BundleStore& store, UpdatePanel& panel);

    void Start();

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
