// How long reading what a package says it is (readPackageFields) takes on a small package whose
// control archive holds many empty files: its real time from the call to the return, the removal
// of anything it left included. A real package's control archive holds a few files; the hostile
// one here is a few megabytes on disk.
#include "fixtures/handmade_package.h"
#include "service/package_identity.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const QByteArray kControl = "Package: klarvis\nVersion: 9.9.9\nArchitecture: amd64\nMaintainer: Orvantis\n"
                            "Description: Testpaket\n";

// A package of this application whose control archive holds `emptyFiles` empty files before its
// control file, in a folder that lives as long as the process.
QString package(int emptyFiles)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(emptyFiles))
        return made[emptyFiles];
    const QByteArray bytes = klarvis::test::handmadePackage([&](const auto& add) {
        for (int i = 0; i < emptyFiles; ++i)
            add({"./leer-" + QByteArray::number(i), {}, {}});
        add({"./control", kControl, {}});
    });
    const QString path = dir.filePath(QStringLiteral("viele-%1.deb").arg(emptyFiles));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    made[emptyFiles] = path;
    return path;
}

void BM_PackageFieldsManyControlFiles(benchmark::State& state)
{
    const QString path = package(int(state.range(0)));
    state.counters["package_MB"] = double(QFile(path).size()) / 1e6;
    bool read = true;
    for (auto _ : state) {
        klarvis::PackageFields fields;
        read = klarvis::readPackageFields(path, &fields);
    }
    state.counters["refused"] = read ? 0 : 1;
}
BENCHMARK(BM_PackageFieldsManyControlFiles)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(2500000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
