#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// Gives the allocator's free pages back to the system once a heavy view has been released. A released 3D screen
/// frees tens of megabytes across the allocator's arenas, mostly from the render thread and the graphics driver's
/// threads; the allocator keeps those pages, scattered between chunks still in use, until it is asked for them.
class FreeMemory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Gives back every free page of every arena, on a worker thread, so that neither the interface thread nor the
    /// render thread waits for it. Called once per release, never per frame.
    Q_INVOKABLE static void GiveBack();
};

} // namespace tarnix
