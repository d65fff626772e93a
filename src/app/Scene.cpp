/*
 * Builds the features on top of the shared services, then opens the QML window that shows them.
 * Each feature receives references to those built before it, so construction follows the
 * dependencies and destruction runs the other way. Once the window is up, each frame it swaps
 * drives the frame loop, and the first one also tells the live update that the window is visible.
 */
#include "app/Scene.h"

#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtMath>

namespace tarnix {

// Members are initialized in the order of their declaration in the class, whatever the order
// written here, so a feature that needs another must be declared after it.
Scene::Scene(Services& services, const Options& options)
    : services(services)
    , data(services)
    , shell(services, data)
    , outside(services, shell)
    , settings(services, shell, outside)
    , guide(services, shell, settings)
    , update(services, data, shell, outside, settings)
    , playerScreens(services, data, shell, settings, update, guide)
    , lists(services, data, shell, update, playerScreens)
    , search(services, data, shell, settings, playerScreens, lists)
    , finder(services, data, shell, settings, update)
    , grid(services, shell, playerScreens, lists, search, finder)
    , home(services, data, shell, update, playerScreens, grid)
    , managers(services, data, shell, settings, update, playerScreens, lists, search)
    , gamePlan(services, data, shell, settings, managers)
    , squad(services, data, shell, playerScreens, lists, search, managers, gamePlan)
    , teams(services, data, shell, settings, update, playerScreens, search, managers)
    , media(services, data, shell, settings, update, playerScreens, gamePlan, teams)
    , football(services, data, shell, update, playerScreens, teams)
{
    // The update asks the server at once, and opens its database once the window shows the boot screen.
    update.Live().WaitForWindow();
    settings.FirstStart().Start();
    if (!options.link.isEmpty()) {
        // The caller clears the link after the first scene, so a reload does not deliver it again.
        services.links.Deliver(options.link);
    }
    OpenWindow(options.size);
}

Scene::PendingDeletions::~PendingDeletions()
{
    // Deferred deletions normally wait for an event loop, and none runs here. Left pending, they
    // would be carried out after the services are gone, perhaps in the loop of the next scene.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Scene::OpenWindow(QSize size)
{
    // The guide's clips are VP8 in WebM, which GStreamer's good plugins decode.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    constexpr double dragThresholdPercent = 1.5;
    // The drag threshold grows with the window's width and is rounded up: 1.5 percent of 412 is
    // 6.18, so a drag starts after 7 pixels.
    QGuiApplication::styleHints()->setStartDragDistance(qCeil(dragThresholdPercent / 100 * size.width()));
    UseThemeFonts();
    services.pictures.Serve(engine);
    // Makes the engine evaluate its translated bindings again, so that a change of language shows
    // without a reload.
    QObject::connect(&services.terms, &Terms::languageChanged, &engine, &QQmlEngine::retranslate);

    const View frame = View::Of("Shell/Frame",
        {{"navigation", &shell.Navigation()}, {"bottomBar", &shell.BottomBar()}, {"overlays", &shell.Overlays()},
            {"appSettings", &settings.AppSettings()}, {"displaySettings", &settings.Display()},
            {"uiScale", &settings.UiScale()}});
    engine.addImportPath("qrc:/qt/qml");
    // Initial properties reach the root object only if they are set before load() creates it.
    engine.setInitialProperties(
        {{"frame", QVariant::fromValue(frame)}, {"width", size.width()}, {"height", size.height()}});
    engine.load(View::Of("App/Main").source);
    // A failed load leaves the list of root objects empty; value(0) then gives null, and the
    // constructor throws instead of leaving a scene without a window.
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        throw std::runtime_error("the window cannot be created");
    }
    // Qt may emit frameSwapped from its render thread; the queued connection brings the call back
    // to the window's own thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { services.loop.RunFrame(); }, Qt::QueuedConnection);
    // Single-shot, so only the first frame reports the window as shown, which ends the wait
    // requested in the constructor.
    QObject::connect(window, &QQuickWindow::frameSwapped, &update.Live(), &LiveUpdate::WindowShown,
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace tarnix
