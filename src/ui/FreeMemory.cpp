/*
 * Queues one `malloc_trim(0)` on Qt's global thread pool.
 */
#include "FreeMemory.h"

#include <QThreadPool>

#include <malloc.h>

namespace tarnix {

void FreeMemory::GiveBack()
{
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
}

} // namespace tarnix
