#pragma once

#include "app/Services.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace tarnix {

/// The whole application: the platform's services, every feature in folder order, and the window that shows them.
class Scene {
public:
    /// Throws `std::runtime_error` when the application cannot start, with one line that says why.
    explicit Scene(const Options& options);

    [[nodiscard]] QQuickWindow& Window() const { return *window; }

    Services services;

private:
    // Last, so that the screens are gone before the objects that they show.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

} // namespace tarnix
