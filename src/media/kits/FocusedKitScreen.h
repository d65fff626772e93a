#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class KitLoader;
class RotateKit;

/// Opens and closes the kit viewer: its backdrop, its lights and when the shirt shows.
class FocusedKitScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The backdrop fades towards its open colour while this holds, and back when it ends.
    Q_PROPERTY(bool focused READ Focused NOTIFY changed)
    Q_PROPERTY(bool lights READ Lights NOTIFY changed)
    Q_PROPERTY(bool modelShown READ ModelShown NOTIFY changed)
    /// Seconds.
    Q_PROPERTY(qreal fadeDuration MEMBER fadeDuration CONSTANT)

public:
    FocusedKitScreen(KitLoader& kitLoader, RotateKit& rotateKit);

    /// A negative id shows the kits listed last, with the shirt at once when one has loaded.
    void ShowFocusedKitScreen(int teamID);
    void CloseFocusScreen();
    void EnableKitModel();
    void DisableKitModel();

    [[nodiscard]] bool Focused() const { return focused; }
    [[nodiscard]] bool Lights() const { return lights; }
    [[nodiscard]] bool ModelShown() const { return modelShown; }
    [[nodiscard]] bool IsOpen() const { return open; }

    qreal fadeDuration = 0.2;

signals:
    void changed();
    /// The viewer's screen must come up, and enter the history.
    void screenWanted();

private:
    KitLoader& kitLoader;
    RotateKit& rotateKit;
    bool open = false;
    bool focused = false;
    bool lights = false;
    bool modelShown = false;
};

} // namespace tarnix
