#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The one switch between level-1 and max stats, which lists and the player screen follow.
class SearchByMaxStatScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)

public:
    [[nodiscard]] bool IsOn() const { return on; }

    Q_INVOKABLE void SetOn(bool wanted)
    {
        if (std::exchange(on, wanted) != wanted) {
            emit changed();
        }
    }

signals:
    void changed();

private:
    bool on = false;
};

} // namespace tarnix
