#pragma once

#include <QList>
#include <QPoint>
#include <QQuickWindow>

namespace tarnix {

/// Moves a finger over a window at the display's pace, one event a frame, with the event loop running in between and
/// the events stamped with the real time, so that flicks coast as they would under a person's hand.
class Finger {
public:
    explicit Finger(QQuickWindow& window)
        : window(window)
    {
    }

    /// Presses at the first point, moves through the others and lifts at the last.
    void Stroke(const QList<QPoint>& path);
    /// Lets the application run.
    void Rest(int milliseconds);
    /// One event at a time, at the caller's pace and with nothing run in between.
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void MoveTo(QPoint at) { Send(QEvent::MouseMove, at, Qt::LeftButton); }
    void Lift(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }

    /// Points from `from` to `to`, both included.
    [[nodiscard]] static QList<QPoint> Line(QPoint from, QPoint to, int steps);

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held);

    QQuickWindow& window;
};

} // namespace tarnix
