#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The shirt's size and height for the window's shape.
class KitViewScreenLayoutController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(float scale READ Scale NOTIFY changed)
    Q_PROPERTY(float y READ Y NOTIFY changed)

public:
    /// "fallback" is upright, "Landscape" on its side; any other name changes nothing.
    Q_INVOKABLE void LayoutManager(const QString& orientation);

    [[nodiscard]] float Scale() const { return scale; }
    [[nodiscard]] float Y() const { return y; }

    // Scene units.
    float kitPortraitScale = 52;
    float kitLandscapeScale = 80;
    float kitPortraitYPosition = 12;
    float kitLandscapeYPosition = 0;

signals:
    void changed();

private:
    float scale = kitPortraitScale;
    float y = kitPortraitYPosition;
};

} // namespace tarnix
