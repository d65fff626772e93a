#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <qqmlintegration.h>

namespace tarnix {

/// Tells the interface thread that `window` has put out a picture, while `enabled`. The window says so from the render
/// thread; a script's own handler of that signal would leave a relay object behind for each picture still under way
/// when the program ends, where this one hears it through a queued call that dies with it.
class FrameWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ Window WRITE SetWindow NOTIFY windowChanged)
    Q_PROPERTY(bool enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickWindow* Window() const { return window; }
    void SetWindow(QQuickWindow* shown);
    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool on);

signals:
    void windowChanged();
    void enabledChanged();
    /// A picture is out, once for each.
    void swapped();

private:
    void Connect();

    QPointer<QQuickWindow> window;
    bool enabled = true;
    QMetaObject::Connection connection;
};

} // namespace tarnix
