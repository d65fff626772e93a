#pragma once

#include "platform/Task.h"

#include <QImage>

class QQuickItem;

namespace tarnix {

/// What an item draws, at `size` pixels; a null image when the window cannot draw it.
Task<QImage> Capture(QQuickItem& item, QSize size);

} // namespace tarnix
