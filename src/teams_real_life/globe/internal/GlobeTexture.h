#pragma once

#include "teams_real_life/globe/GlobeLeaguesScreen.h"

#include <QPointer>
#include <QtQuick3D/QQuick3DTextureData>
#include <qqmlintegration.h>

namespace tarnix {

/// Hands one of the globe's painted masks (`QImage::Format_Alpha8`) to a 3D texture of one channel,
/// and follows it. Without a mask it is four clear pixels.
class GlobeTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tarnix::GlobeLeaguesScreen* globe READ Globe WRITE SetGlobe NOTIFY sourceChanged)
    Q_PROPERTY(Layer layer READ GetLayer WRITE SetLayer NOTIFY sourceChanged)

public:
    enum Layer { Countries, Highlight };
    Q_ENUM(Layer)

    explicit GlobeTexture(QQuick3DObject* parent = nullptr);

    [[nodiscard]] GlobeLeaguesScreen* Globe() const { return globe; }
    void SetGlobe(GlobeLeaguesScreen* shown);
    [[nodiscard]] Layer GetLayer() const { return layer; }
    void SetLayer(Layer shown);

signals:
    void sourceChanged();

private:
    void Update();

    QPointer<GlobeLeaguesScreen> globe;
    Layer layer = Countries;
    QMetaObject::Connection following;
};

} // namespace tarnix
