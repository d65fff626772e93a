#pragma once

#include "app/Scene.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/WindowDriver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tarnix {

/// Runs the real application on the sample content, in a data folder whose set-up is done.
/// A test fails on any warning of Qt or QML and on any logged error.
class Tour : public testing::Test, protected WindowDriver {
protected:
    Tour();

    /// Starts the application with `options`; called again, it is a restart on the same data folder.
    void Open();
    /// Waits until the home screen can be used.
    void WaitUntilReady();
    /// Both of the above.
    void Launch();
    void OpenMenu();
    void OpenFromMenu(const QString& button);
    void Back() { Press(Qt::Key_Escape); }
    /// A text as the tour's language shows it, so that checks hold under TOUR_LANGUAGE too. Controls are found by
    /// their object names instead; an entry of a list without names is "option" and its place.
    static QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    /// A name as lists show it, in either script.
    QString Shown(const QString& name, const QString& japName);
    /// A card's or a manager's name as lists show it.
    QString ShownName(PlayerId id);
    QString ShownName(const Manager& manager) { return Shown(manager.coachesName, manager.JapName); }
    /// Saves the screen, upright and on its side, to build/tour/.
    void Save(const QString& name);
    /// Checks that no two of the items cover each other, as players on a pitch.
    void ExpectApart(const QStringList& paths);
    /// Whether `shown` reads as `whole` on one line, or on two broken between two of its words: at a space, which
    /// shows on neither line, or after a mark that joins two words ("・", "＝", a hyphen), which ends the first.
    [[nodiscard]] static bool BrokenBetweenWords(const QString& shown, const QString& whole);
    /// Checks that every name label over a figure of `path` shows one of `names` whole before its tag, on one line or
    /// broken between words.
    void ExpectFigureNamesWhole(const QString& path, const QStringList& names);
    /// Checks that every figure of `view` that has a name to show shows it: whole (one of `names` in full), inside the
    /// view, covering and touching no other name, covering no head and none of `keepClear`, beside its own head or,
    /// where it lies further off, within reach of it with a line that meets no other line, name or head, reading as its
    /// own figure's and not as another's (`ReadsAsOwn`); and that no name had to take a place that covers something.
    /// Where the names were placed under the relaxed rules, they may touch and a line may meet another line or head,
    /// and a name that reads as another figure's by those rules is printed, not failed. Prints how many lie further
    /// off, and how many read as another's.
    void ExpectFigureNamesPlaced(const QString& view, const QStringList& names, const QStringList& keepClear = {});
    /// Checks on every frame until `done`, while the figures of `view` move, what `ExpectFigureNamesPlaced` checks at
    /// rest, but that a name may lie further off, within the reach of any, and need not read as its own figure's by
    /// nearness alone: no name covers or touches another, a figure or one of `keepClear`, and no line meets another
    /// line, another name or another figure's head, or as the relaxed rules allow on a frame placed by them.
    void WatchFigureNames(
        const QString& what, const QString& view, const std::function<bool()>& done, const QStringList& keepClear = {});
    /// Checks that the item lies wholly inside the window.
    void ExpectInWindow(const QString& path);
    /// Accepts the logged errors that contain this text.
    void ExpectError(const QString& text) { expectedErrors.append(text); }

    /// The warnings and errors logged so far that fail the test.
    [[nodiscard]] QStringList UnexpectedMessages() const;

    void Idle() override;
    void TearDown() override;

    LogCapture log;
    /// The content set that the server serves; read on the server's threads.
    QString contentDir;
    /// Sees every answer before it goes out, on the server's threads, and may spoil it.
    std::function<LoopbackServer::Answer(const QString& path, LoopbackServer::Answer answer)> serve
        = [](const QString&, LoopbackServer::Answer answer) { return answer; };
    /// Serves the sample content as both content hosts.
    LoopbackServer server;
    QTemporaryDir dataDir;
    Options options;
    /// While a test waits for something, the application's own waits pass this much faster than real time.
    Duration skipPerMoment = std::chrono::milliseconds(50);
    /// Scripts the device before each start.
    std::function<void(Services&)> prepare;
    std::unique_ptr<Services> services;
    std::unique_ptr<Scene> scene;

    /// Saves the screen as it is, at its size, to build/tour/.
    void SavePicture(const QString& name);

private:
    /// The name labels of a view as shown, in the window's pixels.
    struct FigureNames {
        struct Named {
            QQuickItem* item;
            std::string name;
            QRectF rect;
            /// Where its head lies in `heads`.
            qsizetype head;
            /// Touching its head, without a line.
            bool beside;
        };
        QRectF bounds;
        /// Every figure whose head is drawn, head to feet, and its head, those without a name among them.
        QList<QRectF> figures;
        QList<QRectF> heads;
        /// `heads`, but a figure without a name by its head alone, from which a name reads as its own under the relaxed
        /// rules.
        QList<QRectF> drawnHeads;
        QList<Named> named;
        QList<QRectF> cleared;
        /// Placed under the relaxed rules (`FigureLabelPlacement::relaxed`), by which names may touch and lines may
        /// cross one another and run through other heads.
        bool relaxed = false;
    };
    FigureNames FigureNamesShown(const QString& view, const QStringList& keepClear);
    /// What is wrong with the names as shown, one text for each fault, by the rules that placed them; `moving` as
    /// `WatchFigureNames` allows.
    static QStringList FigureNameFaults(const FigureNames& shown, bool moving);

    QStringList expectedErrors;
    /// The placements of names that this test checked at rest and in motion, and of them those placed under the
    /// relaxed rules.
    int stillPlacements = 0;
    int relaxedStill = 0;
    int movingFrames = 0;
    int relaxedMoving = 0;
};

} // namespace tarnix
