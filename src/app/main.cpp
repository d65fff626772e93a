#include "app/Scene.h"
#include "platform/Awaitables.h"
#include "platform/Guarded.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace {

/// Keeps an exception of any handler out of Qt's event loop.
class Application final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        tarnix::Attempt("A handler", [&] { handled = QGuiApplication::notify(receiver, event); });
        return handled;
    }
};

/// Runs the scene, and a fresh one whenever the user asks for a reload.
int RunScenes(tarnix::Options options)
{
    constexpr int reload = -1;
    int status = reload;
    while (status == reload) {
        tarnix::Services services(options);
        const tarnix::Scene scene(services, options);
        QObject::connect(&scene.update, &tarnix::UpdateWiring::reloadRequested, [] { Application::exit(reload); });
        status = Application::exec();
        options.size = scene.Window().size();
        options.link.clear();
    }
    // Pictures may still be decoding, which needs the application.
    tarnix::BackgroundThreads().waitForDone();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("Tarnix");
    const auto parsed = tarnix::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    try {
        const Application application(argc, argv);
        return RunScenes(std::get<tarnix::Options>(parsed));
    } catch (const std::exception& error) {
        std::cerr << "tarnix: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
