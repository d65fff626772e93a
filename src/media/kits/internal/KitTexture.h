#pragma once

#include <QImage>
#include <QQuick3DTextureData>
#include <qqmlintegration.h>

namespace tarnix {

/// The shirt's picture as a texture; a new one releases the one before.
class KitTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)

public:
    explicit KitTexture(QQuick3DObject* parent = nullptr);

    [[nodiscard]] QImage Image() const { return image; }
    void SetImage(const QImage& now);

signals:
    void imageChanged();

private:
    QImage image;
};

} // namespace tarnix
