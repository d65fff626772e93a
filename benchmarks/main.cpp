/*
 * Runs the registered benchmarks inside a Qt GUI application, unless the first argument selects
 * the fresh-process run, which then handles the whole command line itself.
 */
#include "FreshProcess.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (argc > 1 && argv[1] == tarnix::freshProcessOption) {
        return tarnix::RunFreshProcess(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first;
    // with DISPLAY unset or empty, it replaces any QT_QPA_PLATFORM already set.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("tarnix.*.debug=false\ntarnix.*.info=false");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
