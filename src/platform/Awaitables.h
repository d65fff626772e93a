#pragma once

#include "platform/Task.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace tarnix {

/// The threads of `InBackground`: few, since each keeps memory of its own for what it once decoded.
QThreadPool& BackgroundThreads();

/// Waits for a signal. The task resumes from the event loop, so it may destroy the sender.
template<class Sender, class Signal>
auto Emitted(Sender* sender, Signal signal)
{
    return UntilWoken([sender, signal](const Waker& waker) {
        QObject::connect(
            sender, signal, QCoreApplication::instance(), [waker] { waker.Wake(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    });
}

/// Runs `work` on a worker thread, for the few jobs that cannot be cut into steps. The work outlives a stopped task:
/// it must own everything that it touches.
template<class Work>
Task<std::invoke_result_t<Work>> InBackground(Work work)
{
    QFutureWatcher<std::invoke_result_t<Work>> watcher;
    watcher.setFuture(QtConcurrent::run(&BackgroundThreads(), std::move(work)));
    co_await Emitted(&watcher, &QFutureWatcherBase::finished);
    try {
        watcher.waitForFinished();
    } catch (const QUnhandledException& wrapper) {
        std::rethrow_exception(wrapper.exception());
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Work>>) {
        co_return watcher.result();
    }
}

} // namespace tarnix
