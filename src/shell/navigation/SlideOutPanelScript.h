#pragma once

#include "shell/navigation/UXManager.h"

namespace tarnix {

/// Whether a side panel or a popup is open. While it is, the back key closes it.
class SlideOutPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
    explicit SlideOutPanelScript(UXManager& navigation, BackRank rank = BackRank::Overlay);

    [[nodiscard]] bool IsOpen() const { return open; }
    Q_INVOKABLE void SetOpen(bool wanted);
    Q_INVOKABLE void Show() { SetOpen(true); }
    Q_INVOKABLE void Hide() { SetOpen(false); }

signals:
    void openChanged();
    void closedByBack();

private:
    bool open = false;
};

} // namespace tarnix
