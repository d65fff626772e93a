#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class GuideController;

/// One of the two tabs of a category: in possession or out of possession.
class PossessionButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    /// Follows the panel shown, so that the marked tab is always the shown panel's.
    Q_PROPERTY(bool marked READ IsMarked NOTIFY markedChanged)

public:
    PossessionButtonScript(GuideController& controller, bool inPossession);

    [[nodiscard]] bool IsMarked() const;
    /// Pressed while marked, it switches again.
    Q_INVOKABLE void PossessionButtonClicked();

signals:
    void markedChanged();

private:
    GuideController& controller;
    bool inPossession;
};

} // namespace tarnix
