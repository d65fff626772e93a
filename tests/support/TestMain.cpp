#include "platform/Awaitables.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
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
