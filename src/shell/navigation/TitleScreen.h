#pragma once

#include "platform/TaskScope.h"
#include "shell/navigation/MainMenu.h"
#include "shell/navigation/ViewSlot.h"

namespace tarnix {

/// The home screen: a column of sections that features add, and the way back to it.
class TitleScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::ViewSlot* sections READ Sections CONSTANT)
    Q_PROPERTY(tarnix::ViewSlot* actions READ Actions CONSTANT)
    Q_PROPERTY(bool swipeHint MEMBER swipeHint NOTIFY swipeHintChanged)

public:
    /// The ranks of `sections`.
    enum Section { Search, Empty, Featured, Shortcuts, Notice, Players, Managers, News, Shop };

    TitleScreen(FrameLoop& loop, UXManager& navigation, MainMenu& menu);

    [[nodiscard]] ViewSlot* Sections() { return &sections; }
    /// The buttons at the end of the app bar.
    [[nodiscard]] ViewSlot* Actions() { return &actions; }
    [[nodiscard]] Screen& Home() const { return home; }

    void backTotitleScreen(Screen::Slide slide = Screen::Slide::None);

signals:
    void returnedHome();
    void swipeHintChanged();

private:
    void RestartSwipeHint();
    Task<> ShowSwipeHint();

    UXManager& navigation;
    MainMenu& menu;
    Screen& home;
    ViewSlot sections;
    ViewSlot actions;
    bool swipeHint = false;
    TaskScope hintCountdown;
};

} // namespace tarnix
