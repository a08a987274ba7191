// How long reading what a package says it is (readPackageFields) takes on a small package whose
// control archive holds many empty files: its real time from the call to the return, the removal
// of anything it left included. A real package's control archive holds a few files; the hostile
// one here is a few megabytes on disk.
#include "service/package_identity.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

la_ssize_t appendTo(archive*, void* target, const void* buffer, size_t length)
{
    static_cast<QByteArray*>(target)->append(static_cast<const char*>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

// A gzip-compressed tar holding `files` (name and content), in order.
QByteArray tarGz(const std::function<bool(std::function<void(const QByteArray&, const QByteArray&)>)>& files)
{
    QByteArray out;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), &archive_write_free);
    archive_write_set_format_gnutar(writer.get());
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    archive_write_open(writer.get(), &out, nullptr, &appendTo, nullptr);
    archive_entry* entry = archive_entry_new();
    files([&](const QByteArray& name, const QByteArray& content) {
        archive_entry_clear(entry);
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, content.size());
        archive_write_header(writer.get(), entry);
        if (!content.isEmpty())
            archive_write_data(writer.get(), content.constData(), size_t(content.size()));
    });
    archive_entry_free(entry);
    archive_write_close(writer.get());
    return out;
}

QByteArray arMember(const QByteArray& name, const QByteArray& content)
{
    QByteArray header = name.leftJustified(16, ' ') + QByteArray("0").leftJustified(12, ' ')
        + QByteArray("0").leftJustified(6, ' ') + QByteArray("0").leftJustified(6, ' ')
        + QByteArray("100644").leftJustified(8, ' ') + QByteArray::number(content.size()).leftJustified(10, ' ')
        + "`\n";
    return header + content + (content.size() % 2 ? "\n" : "");
}

// A package of this application whose control archive holds `emptyFiles` empty files before its
// control file, in a folder that lives as long as the process.
QString package(int emptyFiles)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(emptyFiles))
        return made[emptyFiles];
    const QByteArray control = tarGz([&](auto add) {
        for (int i = 0; i < emptyFiles; ++i)
            add("./leer-" + QByteArray::number(i), {});
        add("./control",
            "Package: klarvis\nVersion: 9.9.9\nArchitecture: amd64\nMaintainer: Orvantis\n"
            "Description: Testpaket\n");
        return true;
    });
    const QByteArray data = tarGz([](auto add) {
        add("./usr/share/klarvis/payload", "x");
        return true;
    });
    const QString path = dir.filePath(QStringLiteral("viele-%1.deb").arg(emptyFiles));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("!<arch>\n" + arMember("debian-binary", "2.0\n") + arMember("control.tar.gz", control)
               + arMember("data.tar.gz", data));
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
