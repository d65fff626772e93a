#pragma once

#include <QImage>
#include <QtQuick3D/QQuick3DTextureData>
#include <qqmlintegration.h>

namespace tarnix {

/// Hands a painted mask (`QImage::Format_Alpha8`) to a 3D texture of one channel, without a copy. Without a mask it is
/// four clear pixels.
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
