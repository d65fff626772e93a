#pragma once

#include <QImage>
#include <QtQuick3D/QQuick3DTextureData>
#include <qqmlintegration.h>

namespace tarnix {

/// Hands a painted picture to a 3D texture. Without a picture it is one clear pixel.
class GlobeTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)

public:
    explicit GlobeTexture(QQuick3DObject* parent = nullptr);

    [[nodiscard]] QImage Image() const { return image; }
    void SetImage(const QImage& picture);

signals:
    void imageChanged();

private:
    QImage image;
};

} // namespace tarnix
