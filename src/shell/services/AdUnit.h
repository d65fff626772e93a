#pragma once

#include "platform/TaskScope.h"

#include <QObject>

namespace tarnix {

class AdClient;

/// Keeps one ad of one unit loaded: it loads once enabled, again after it was shown, and 20 seconds after a failure.
class AdUnit : public QObject {
    Q_OBJECT

public:
    AdUnit(FrameLoop& loop, AdClient& client, QString name);

    void Load(Duration delay = {});
    [[nodiscard]] bool IsReady() const { return ready; }

    const QString name;

signals:
    void loaded();
    /// Also when it could not be shown.
    void closed();

private:
    Task<> LoadAfter(Duration delay);

    AdClient& client;
    bool ready = false;
    TaskScope loading;
};

} // namespace tarnix
