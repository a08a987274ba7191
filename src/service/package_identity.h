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

// The `Package` and `Version` fields of a Debian control file, read as dpkg reads the control file
// of a package it installs: exactly one paragraph of "Name: value" fields, each field at most once
// (letter case ignored), a value going on over the lines that begin with a blank, and a legal
// package name and version. False with what dpkg would refuse in `problem`: a package dpkg will not
// install says nothing about itself.
bool parsePackageFields(const QByteArray& control, PackageFields* fields, QString* problem = nullptr);

// How far reading a package's fields may go. A package's control archive may hold anything; a real
// one holds a few small files.
struct PackageReadLimits
{
    int timeoutMs = 60000;
    // The control archive as it streams out unpacked.
    qint64 maxArchiveBytes = 16 * 1024 * 1024;
    int maxEntries = 1000;
};

// Reads the `Package` and `Version` fields of the package at `path` (an absolute path) from the
// control file in its control archive: the one member named "control" or "./control", in an
// archive of the shape a package builder writes, which every tar unpacks alike: the top folder
// "./" and regular files right in it, each under its plain name, and no links, subfolders or
// headers that name or rename members (pax, long names). dpkg-deb, which only reads the archive
// and runs nothing from it, streams the control archive unpacked to this process, which reads it
// within the limits and writes nothing to disk. False with a reason when the fields cannot be
// read. dpkg-deb runs in a process group of its own: at a limit the whole group ends. Blocks the
// calling thread until then; touches no shared state.
bool readPackageFields(const QString& path, PackageFields* fields, QString* reason = nullptr,
                       const PackageReadLimits& limits = {});

// A package is the offered update only when it names this application, carries exactly the
// offered version, and that version is newer than the installed one; otherwise false with the
// reason in `reason`.
bool isOfferedPackage(const PackageFields& fields, const QString& expectedName, const QString& offeredVersion,
                      const QString& installedVersion, QString* reason = nullptr);

} // namespace klarvis
