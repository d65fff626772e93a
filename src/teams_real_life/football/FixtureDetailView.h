#pragma once

#include "teams_real_life/football/FailedState.h"

#include <QByteArray>

namespace tarnix {

class FixtureInfoController;
class NotificationController;

/// One tab of a match's detail: the rows of its last answer, or the failed state of its request. Each of the events,
/// statistics and line-ups shows its answer this one way and differs only in how it reads the body.
class FixtureDetailView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixture detail owns it")
    Q_PROPERTY(tarnix::FailedState* failure READ Failure CONSTANT)

public:
    /// Opens the detail on this tab. An empty body shows the rows held; a body that cannot be read changes nothing and
    /// gives false.
    bool ShowBody(const QByteArray& body);
    /// The tab opens on its failed state; `retry` asks again.
    void ShowFailure(std::function<void()> retry);

    [[nodiscard]] FailedState* Failure() { return &failure; }

protected:
    /// `view` is the tab's number for the controller; `what` names its body in the log.
    FixtureDetailView(FixtureInfoController& controller, NotificationController& toast, int view, const char* what);

    /// Reads the body and takes its rows; throws `FootballBodyError` before changing anything.
    virtual void Fill(const QByteArray& body) = 0;

private:
    FixtureInfoController& controller;
    NotificationController& toast;
    const int view;
    const char* const what;
    FailedState failure;
};

} // namespace tarnix
