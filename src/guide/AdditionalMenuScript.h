#pragma once

#include "guide/BackdropFade.h"
#include "guide/ControlButtonScript.h"

namespace tarnix {

/// The overlay of a skill group: its title over copies of its skills, each an entry of its own.
class AdditionalMenuScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool titleShown READ IsTitleShown NOTIFY changed)
    /// The group's skills, the last one first.
    Q_PROPERTY(QVariant copies READ CopiesValue NOTIFY changed)
    Q_PROPERTY(tarnix::BackdropFade* backdrop READ Backdrop CONSTANT)

public:
    explicit AdditionalMenuScript(FrameLoop& loop);

    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] const QString& Title() const { return title; }
    [[nodiscard]] bool IsTitleShown() const { return titleShown; }
    [[nodiscard]] const QList<QObject*>& Copies() const { return copies; }
    [[nodiscard]] QVariant CopiesValue() const { return QVariant::fromValue(copies); }
    [[nodiscard]] BackdropFade* Backdrop() { return &backdrop; }

    /// Switches the overlay on; the caller has started the fade.
    void Show();
    void AdditionalControls(const ControlButtonScript& selectedFocusObject);
    void AdditionalTitle(const ControlButtonScript& selectedFocusObject);
    /// The title stays for the next opening; only the copies go.
    void CloseAdditionalScreen();

signals:
    void changed();

private:
    bool shown = false;
    QString title;
    bool titleShown = false;
    QList<QObject*> copies;
    BackdropFade backdrop;
};

} // namespace tarnix
