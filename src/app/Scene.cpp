#include "app/Scene.h"

#include <QQuickWindow>

namespace tarnix {

Scene::Scene(const Options& options)
    : services(options)
{
    services.pictures.Serve(engine);
    QObject::connect(&services.terms, &Terms::languageChanged, &engine, &QQmlEngine::retranslate);
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties({
        {"width", options.size.width()},
        {"height", options.size.height()},
    });
    engine.load(QUrl("qrc:/qt/qml/Tarnix/App/Main.qml"));
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        throw std::runtime_error("the window cannot be created");
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { services.loop.RunFrame(); }, Qt::QueuedConnection);
}

} // namespace tarnix
