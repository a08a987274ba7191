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

// Reads the `Package` and `Version` fields of the package at `path` (an absolute path) with
// dpkg-deb, which only reads the archive and runs nothing from it. False with a reason when they
// cannot be read. Blocks the calling thread until dpkg-deb has answered; touches no shared state.
bool readPackageFields(const QString& path, PackageFields* fields, QString* reason = nullptr);

// A package is the offered update only when it names this application, carries exactly the
// offered version, and that version is newer than the installed one; otherwise false with the
// reason in `reason`.
bool isOfferedPackage(const PackageFields& fields, const QString& expectedName, const QString& offeredVersion,
                      const QString& installedVersion, QString* reason = nullptr);

} // namespace klarvis
