#pragma once

// How the benchmark programs start and run their cases: the steps every program takes alike.

#include "fixtures/test_app.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace klarvis::bench {

// Runs the cases the command line picks.
inline void runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// Software rendering on the offscreen platform, unless a platform is asked for (xcb under a
// virtual display draws through its own renderer). Before the application object is built.
inline void useOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

// Settings and profiles of the run stay in folders below `home`, the window drawn as
// useOffscreenUnlessAsked says. Before the application object is built.
inline void prepareWindowProcess(const QString& home)
{
    test::useFoldersBelow(home);
    useOffscreenUnlessAsked();
}

// The whole run of a program whose cases work on the program's files: in a data folder of the
// run's own, under the application's names.
inline int runInOwnDataFolder(int argc, char** argv)
{
    QTemporaryDir home;
    test::useFoldersBelow(home.path());
    QCoreApplication app(argc, argv);
    test::setApplicationNames();
    runBenchmarks(argc, argv);
    return 0;
}

} // namespace klarvis::bench
