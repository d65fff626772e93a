#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tarnix {

/// Empties the stored settings of the application's data folder `dataFolder`, of every key and type.
void DeletePlayerPrefs(const QString& dataFolder);

class SceneChanges;

/// Turns off the pointer targets of every node two or more levels below `obj`, recording each in `changes`.
void StartBullshit(QQuickItem& obj, SceneChanges* changes = nullptr);
/// Turns off the pointer targets of every node below `item`, recording each in `changes`.
void Bullshit2(QQuickItem& item, SceneChanges* changes = nullptr);

/// Logs each press on its area.
class TestClicks : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TestClicks(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
};

/// Pauses or resumes the developer layout groups below `panel`, and its clipping, by the state of `toggle`, a `Switch`,
/// whose background then turns green (on) or blue (off).
class TestDisableLayoutElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel NOTIFY panelChanged)
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle NOTIFY toggleChanged)

public:
    Q_INVOKABLE void DisableLayoutToggleFunction();
    Q_INVOKABLE void DisableLayoutElements(QQuickItem* child);
    Q_INVOKABLE void DisableRectMask();

signals:
    void panelChanged();
    void toggleChanged();

private:
    [[nodiscard]] bool IsOn() const;
    void ColourToggle();

    QQuickItem* panel = nullptr;
    QQuickItem* toggle = nullptr;
};

} // namespace tarnix
