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
    /// The side menu shows the switch once a database has been loaded.
    Q_PROPERTY(bool offered MEMBER offered NOTIFY offeredChanged)

public:
    [[nodiscard]] bool IsOn() const { return on; }

    Q_INVOKABLE void SetOn(bool wanted)
    {
        if (std::exchange(on, wanted) != wanted) {
            emit changed();
        }
    }

    void Offer()
    {
        offered = true;
        emit offeredChanged();
    }

signals:
    void offeredChanged();
    void changed();

private:
    bool on = false;
    bool offered = false;
};

} // namespace tarnix
