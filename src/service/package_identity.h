#pragma once

#include <QByteArray>
#include <QString>

namespace klarvis {

// What a Debian package says it is: its own control fields, not the name it was offered under.
struct PackageFields
{
    QString package;
    QString version;
};

// The fields as `dpkg-deb --field <package> Package Version` prints them: "Name: value" lines; a
// field that is missing stays empty.
PackageFields parsePackageFields(const QByteArray& output);

// How far reading a package's fields may go. dpkg-deb unpacks the whole control archive into a
// temporary folder, and a package's control archive may hold anything.
struct PackageReadLimits
{
    int timeoutMs = 60000;
    // No file that dpkg-deb and its helpers write may grow past this; a real control archive holds
    // a few small files.
    qint64 maxFileBytes = 16 * 1024 * 1024;
};

// Reads the `Package` and `Version` fields of the package at `path` (an absolute path) with
// dpkg-deb, which only reads the archive and runs nothing from it. False with a reason when they
// cannot be read. dpkg-deb runs in a process group and a temporary folder of its own: at the time
// limit the whole group ends, and the folder is removed in any case. Blocks the calling thread
// until then; touches no shared state.
bool readPackageFields(const QString& path, PackageFields* fields, QString* reason = nullptr,
                       const PackageReadLimits& limits = {});

// A package is the offered update only when it names this application, carries exactly the
// offered version, and that version is newer than the installed one; otherwise false with the
// reason in `reason`.
bool isOfferedPackage(const PackageFields& fields, const QString& expectedName, const QString& offeredVersion,
                      const QString& installedVersion, QString* reason = nullptr);

} // namespace klarvis
