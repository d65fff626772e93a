#pragma once

#include "shell/navigation/View.h"

#include <QObject>

namespace tarnix {

/// One screen of the application. Its QML is built when it is shown and kept while it is among the latest screens
/// shown, so that lists keep their place on the way back; further back it is released.
class Screen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QVariant view READ ViewValue CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool kept READ IsKept NOTIFY keptChanged)
    /// Stays in sight as it was, but is not drawn anew, while a view covers it.
    Q_PROPERTY(bool paused READ IsPaused NOTIFY pausedChanged)

public:
    enum class Slide { None, In, InReverse };

    Screen(const QString& name, View view);

    [[nodiscard]] QVariant ViewValue() const { return QVariant::fromValue(view); }
    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] bool IsKept() const { return kept; }
    [[nodiscard]] bool IsPaused() const { return paused; }
    void SetPaused(bool on);

signals:
    void shownChanged();
    void keptChanged();
    void pausedChanged();
    /// From the right for a direction of 1, from the left for -1.
    void slideRequested(int direction);
    void closed();
    /// A menu entry that opens this screen has been pressed: the screen's content may be readied before it shows.
    /// After `MainMenu::categoryPreparing`.
    void preparing();

private:
    friend class UXManager;
    friend class MainMenu;
    void Show(Slide slide);
    void Close();
    void Keep(bool keep);
    void Prepare() { emit preparing(); }

    View view;
    bool shown = false;
    bool kept = true;
    bool paused = false;
};

} // namespace tarnix
