#include "app/Scene.h"
#include "platform/Guarded.h"

#include <QGuiApplication>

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
        const auto& options = std::get<tarnix::Options>(parsed);
        tarnix::Services services(options);
        const tarnix::Scene scene(services, options);
        return Application::exec();
    } catch (const std::exception& error) {
        std::cerr << "tarnix: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
