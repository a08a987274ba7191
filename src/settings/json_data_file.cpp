/*
 * Reads a JSON object from a file, sets an unreadable file aside and writes an object back so that
 * the old content survives a failed write. Outcomes are returned as a status with an error text,
 * and it is up to the caller to set a file aside after a failed read. Only moveAside logs by
 * itself.
 */
#include "settings/json_data_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace klarvis::datafile {

ReadResult readObject(const QString& path)
{
    ReadResult result;
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. Such a link still
    // occupies the place, so it is not reported as Missing.
    if (!info.exists() && !info.isSymLink())
        return result;

    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Unopenable;
        result.error = info.isDir() ? QStringLiteral("Ordner statt Datei") : file.errorString();
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Valid JSON is not enough: a file holding [1, 2] parses without error but counts as Broken,
    // because its top level is an array.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        result.status = ReadStatus::Broken;
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                     : QStringLiteral("kein JSON-Objekt");
        result.offset = parseError.offset;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.object = doc.object();
    return result;
}

// The rename does not replace an existing target, so an earlier ".kaputt" is removed first. A real
// folder there is deleted with its content, while for a link to a folder only the link goes.
bool moveAsideQuietly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString brokenPath = path + QStringLiteral(".kaputt");
    const QFileInfo brokenInfo(brokenPath);
    if (brokenInfo.isDir() && !brokenInfo.isSymLink())
        QDir(brokenPath).removeRecursively();
    else
        QFile::remove(brokenPath);
    return QDir().rename(path, brokenPath);
}

bool moveAside(const QString& path, const QString& logTag)
{
    // Checked here as well, because moveAsideQuietly also returns true when there was nothing to
    // move, and the log would then report a move that never happened.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString brokenPath = path + QStringLiteral(".kaputt");
    if (moveAsideQuietly(path)) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag) << "Unlesbare Datei beiseitegelegt:"
                             << QStringLiteral("\"%1\"").arg(brokenPath);
        return true;
    }
    qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                         << "Unlesbare Datei nicht beiseitelegbar, wird nicht ueberschrieben:"
                         << QStringLiteral("\"%1\"").arg(path);
    return false;
}

WriteResult writeObject(const QString& path, const QJsonObject& object)
{
    WriteResult result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.status = WriteStatus::FolderFailed;
        // Here the error is the folder's path, not a system message.
        result.error = folder;
        return result;
    }
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    // Unbuffered: a buffered write refused part-way (disk full) fails only inside commit()'s
    // flush, which commit() does not report, and the cut-off text would replace the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.status = WriteStatus::OpenFailed;
        result.error = file.errorString();
        return result;
    }
    if (file.write(text) != text.size()) {
        result.status = WriteStatus::ShortWrite;
        // The error text is taken before the temporary file is discarded; the file at the path has
        // not been touched yet.
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.status = WriteStatus::CommitFailed;
        result.error = file.errorString();
    }
    return result;
}

} // namespace klarvis::datafile
