/*
 * Turns points into left-button mouse events and sends them straight to the window. Stroke and
 * Rest each run an event loop of their own, so the application goes on working meanwhile, and they
 * return when the movement or the pause is over.
 */
#include "Finger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

namespace tarnix {
namespace {

constexpr int frameMs = 16;

} // namespace

void Finger::Stroke(const QList<QPoint>& path)
{
    if (path.isEmpty()) {
        return;
    }
    Press(path.first());
    QEventLoop events;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    // The press has used the first point. A path of 3 points moves on two ticks and lifts on the
    // third.
    qsizetype next = 1;
    QObject::connect(&pace, &QTimer::timeout, &events, [&] {
        if (next < path.size()) {
            MoveTo(path[next++]);
        } else {
            Lift(path.last());
            events.quit();
        }
    });
    pace.start(frameMs);
    events.exec();
}

void Finger::Rest(int milliseconds)
{
    QEventLoop events;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &events, &QEventLoop::quit);
    events.exec();
}

QList<QPoint> Finger::Line(QPoint from, QPoint to, int steps)
{
    QList<QPoint> points;
    for (int step = 0; step <= steps; ++step) {
        points.append(from + (to - from) * step / steps);
    }
    return points;
}

void Finger::Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // A move is caused by no button; `held` tells which one is down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(QDeadlineTimer::current().deadline()));
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace tarnix
