#pragma once

#include <QQuick3DGeometry>
#include <qqmlintegration.h>

namespace tarnix {

/// A shirt of unit width, front and back curved, whose picture is laid out front | back across its texture.
class ShirtGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShirtGeometry(QQuick3DObject* parent = nullptr);
};

} // namespace tarnix
