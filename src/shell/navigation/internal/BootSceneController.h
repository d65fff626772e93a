#pragma once

#include <QObject>
#include <qqmlintegration.h>

#include <algorithm>

namespace tarnix {

/// Words the progress of loading the main scene, which is complete at 0.9; the rest is its activation.
class BootSceneController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float loadProgress MEMBER loadProgress NOTIFY changed)
    Q_PROPERTY(float fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)

public:
    [[nodiscard]] float Fraction() const { return std::clamp(loadProgress / 0.9F, 0.0F, 1.0F); }
    [[nodiscard]] QString ProgressText() const { return tr("Loading... %1%").arg(Fraction() * 100, 0, 'g', 7); }

    float loadProgress = 0;

signals:
    void changed();
};

} // namespace tarnix
