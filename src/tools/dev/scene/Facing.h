#pragma once

#include <QObject>
#include <QQuaternion>
#include <QtQml/qqmlregistration.h>

namespace tarnix {

/// The turn that makes a Quick 3D node face a direction, upright: its forward direction (its own -z) becomes
/// `forward` and its right-hand side stays level, with no roll. It has no state.
class Facing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QQuaternion along(QVector3D forward);
};

} // namespace tarnix
