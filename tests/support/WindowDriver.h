#pragma once

#include "support/Printers.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>

namespace tarnix {

/// Uses a window as a person would, with real input events.
///
/// A `path` names a visible item by its `objectName` or, failing that, by the text it shows; "list > row" looks inside
/// another item, and "row#2" takes the third match from the top. Whatever is not there in time throws, which fails
/// the test at once.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    void Drive(QQuickWindow& driven);

    [[nodiscard]] QList<QQuickItem*> FindAll(const QString& path) const;
    [[nodiscard]] bool IsShown(const QString& path) const { return !FindAll(path).isEmpty(); }
    /// Waits for the item.
    QQuickItem& Find(const QString& path);
    void WaitUntilGone(const QString& path);
    void WaitFor(const QString& what, const std::function<bool()>& condition);
    /// Every text that the item and its children show.
    [[nodiscard]] QStringList Texts(const QString& path);
    /// The same, joined by blanks.
    [[nodiscard]] QString Text(const QString& path) { return Texts(path).join(' '); }

    /// Scrolls the item into view and waits until it stands still.
    QQuickItem& Reveal(const QString& path);
    /// Scrolls a list forward until it has created the item.
    void ScrollUntil(const QString& listPath, const QString& path);
    /// Points are fractions of the item's width and height.
    void Tap(const QString& path, QPointF at = {0.5, 0.5});
    void LongPress(const QString& path);
    /// Taps the item `times` times, all before the application runs again, as a finger does on a screen that has not
    /// yet drawn the first tap. They are taps apart, not a double click.
    void TapBeforeAFrame(const QString& path, int times);
    void Drag(const QString& path, QPointF from, QPointF to);
    void Drag(QPoint from, QPoint to);
    /// Taps a field and replaces its text, as a quick typist does on a busy interface thread: the tap and every key
    /// arrive together, so that nothing of the application's own runs between them.
    void Type(const QString& path, const QString& text);
    void Press(Qt::Key key);

    void Resize(QSize size);
    /// Waits until the picture stops changing, or for a moment where something never does, and gives it.
    QImage Settle();

protected:
    /// Lets the application run for a moment of a wait.
    virtual void Idle();

    QPointer<QQuickWindow> window;

private:
    /// A tap at a point of the window that lets nothing of the application's own run.
    void TapAtOnce(QPointF point);
};

} // namespace tarnix
