#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The pack camera's vertical field of view, in degrees, for the window's shape.
class PackOpenerScreenLayoutController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(float fieldOfView READ FieldOfView NOTIFY changed)

public:
    /// "fallback" is upright, "Landscape" on its side; any other name changes nothing.
    Q_INVOKABLE void LayoutManager(const QString& orientation);

    [[nodiscard]] float FieldOfView() const { return fieldOfView; }

    float portraitFOV = 10;
    float landscapeFOV = 6;

signals:
    void changed();

private:
    float fieldOfView = portraitFOV;
};

} // namespace tarnix
