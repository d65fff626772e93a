#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class ScreenShotHelperController;

/// The in-app file picker: one window at a time over a folder of the device.
class OpenFileBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(QUrl iniPath READ IniPath NOTIFY openChanged)
    /// What the window offers, in this order.
    Q_PROPERTY(QStringList filters READ Filters CONSTANT)

public:
    /// `downloads` is where it starts; `dataFolder` the album, where `SetDefaultPath` makes it start.
    OpenFileBrowser(ScreenShotHelperController& pictures, QString downloads, QString dataFolder);

    /// The four openings, for the player picture, the team logo, the background and the foreground.
    Q_INVOKABLE void OpenFileBrowserFunc() { Open(0); }
    Q_INVOKABLE void OpenFileBrowserLogo() { Open(1); }
    Q_INVOKABLE void OpenFileBrowserBackground() { Open(2); }
    Q_INVOKABLE void OpenFileBrowserForeground() { Open(3); }
    Q_INVOKABLE void SetDefaultPath();
    Q_INVOKABLE void OnPathSelected(const QUrl& file);
    Q_INVOKABLE void Close();
    /// The back key closes an open window before it reaches the card; whether it did.
    bool Back();

    [[nodiscard]] bool IsOpen() const { return target >= 0; }
    [[nodiscard]] QUrl IniPath() const { return QUrl::fromLocalFile(iniPath); }
    [[nodiscard]] static QStringList Filters() { return {"*.png", "*.jpg"}; }

signals:
    void openChanged();

private:
    void Open(int wanted);

    ScreenShotHelperController& pictures;
    QString iniPath;
    const QString dataFolder;
    int target = -1;
};

} // namespace tarnix
