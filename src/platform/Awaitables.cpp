#include "platform/Awaitables.h"

#include <QThreadPool>

namespace tarnix {
namespace {

/// Decoding pictures gains little from more threads than this.
constexpr int backgroundThreads = 2;

struct SizedPool : QThreadPool {
    SizedPool() { setMaxThreadCount(backgroundThreads); }
};

} // namespace

QThreadPool& BackgroundThreads()
{
    static SizedPool pool;
    return pool;
}

} // namespace tarnix
