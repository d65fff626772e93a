#include "platform/Awaitables.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
/// The video player hands a clip's threads back to a pool once the clip is gone, and the pool ends them as it likes:
/// often just as the leak check runs. Has the pool end them now.
void EndVideoThreads()
{
    void* gstreamer = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!gstreamer) {
        return;
    }
    if (auto* cleanUp = reinterpret_cast<void (*)()>(dlsym(gstreamer, "gst_task_cleanup_all"))) {
        cleanUp();
    }
}

/// The leak check stops every thread as the program ends and reads their stacks, and a thread that is ending just
/// then can take the check down with it. Ends the video player's idle threads and waits until no thread has ended
/// for a tenth of a second, three seconds at most.
void LetEndingThreadsEnd()
{
    using namespace std::chrono_literals;
    EndVideoThreads();
    const auto threads = [] {
        std::error_code error;
        return std::distance(std::filesystem::directory_iterator("/proc/self/task", error), {});
    };
    auto before = threads();
    for (int step = 0, steady = 0; step < 300 && steady < 10; ++step) {
        std::this_thread::sleep_for(10ms);
        const auto now = threads();
        steady = now == before ? steady + 1 : 0;
        before = now;
    }
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    // Handlers run in the reverse order of their registration: this one once the globals made from here on are gone,
    // and before the leak check, which the sanitizer registered as the program started.
    std::atexit(LetEndingThreadsEnd);
#endif
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QML_IMPORT_PATH", ":/qt/qml");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Pictures of the last test may still be decoding, which needs the application.
    tarnix::BackgroundThreads().waitForDone();
    return result;
}
