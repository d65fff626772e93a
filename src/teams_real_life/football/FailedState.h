#pragma once

#include <QObject>
#include <qqmlintegration.h>

#include <functional>

namespace tarnix {

/// A screen whose request failed while it had nothing of that request to show: it says so and offers to send it again.
class FailedState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")
    Q_PROPERTY(bool failed READ IsFailed NOTIFY failedChanged)

public:
    /// `retry` sends the request again.
    void Fail(std::function<void()> retry);
    /// An answer has brought what the screen shows.
    void Clear();
    /// Sends the failed request again; the state stays until its answer.
    Q_INVOKABLE void Retry();

    [[nodiscard]] bool IsFailed() const { return failed; }

signals:
    void failedChanged();

private:
    std::function<void()> retry;
    bool failed = false;
};

} // namespace tarnix
