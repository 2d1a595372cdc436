/*
 * Runs the registered benchmarks, on Qt's offscreen platform unless the environment names another,
 * and returns 1 when the reporter saw errors.
 */
#include "PaintRatioReporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PaintRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.SawErrors() ? 1 : 0;
}
