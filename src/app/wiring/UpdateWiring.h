#pragma once

#include "app/wiring/SettingsWiring.h"
#include "content/update/DatabaseDownloader.h"
#include "content/update/DirectoryCleaner.h"
#include "content/update/LiveUpdate.h"

namespace tarnix {

/// The content update. Features that wait for its steps connect to `live`.
class UpdateWiring : public QObject {
    Q_OBJECT

public:
    UpdateWiring(
        Services& services, DataWiring& data, ShellWiring& shell, ServicesWiring& outside, SettingsWiring& settings);

    [[nodiscard]] UpdatePanel& Panel() { return panel; }
    [[nodiscard]] LiveUpdate& Live() { return live; }

signals:
    /// The user wants the whole scene started afresh, and with it the update.
    void reloadRequested();

private:
    DirectoryCleaner cleaner;
    const UpdateContext context;
    Guarded<UpdatePanel> panel;
    LiveUpdate live;
    DatabaseDownloader older;
};

} // namespace tarnix
