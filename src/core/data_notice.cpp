#include "core/data_notice.h"

#include "core/json_data_file.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace klarvis {

namespace {

QString kindWord(DataNotice::Kind kind)
{
    switch (kind) {
    case DataNotice::Kind::SettingsFromBackup: return QStringLiteral("settingsFromBackup");
    case DataNotice::Kind::SettingsMissing: return QStringLiteral("settingsMissing");
    case DataNotice::Kind::SettingsDefaults: return QStringLiteral("settingsDefaults");
    case DataNotice::Kind::SettingsInPart: return QStringLiteral("settingsInPart");
    case DataNotice::Kind::SettingsBackupDamaged: return QStringLiteral("settingsBackupDamaged");
    case DataNotice::Kind::ProfilesInPart: return QStringLiteral("profilesInPart");
    case DataNotice::Kind::TypesDamaged: return QStringLiteral("typesDamaged");
    case DataNotice::Kind::CorrectorsDamaged: return QStringLiteral("correctorsDamaged");
    case DataNotice::Kind::PresetsDamaged: return QStringLiteral("presetsDamaged");
    case DataNotice::Kind::CrashReportSetAside: return QStringLiteral("crashReportSetAside");
    }
    return QString();
}

constexpr qsizetype kKeyLength = 64;

// The entry at `path` as it lies there: another file put in its place has another number, size or
// time. Empty when nothing lies there.
QByteArray entryState(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(info.st_ino)) + ' ' + QByteArray::number(qlonglong(info.st_size)) + ' '
        + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec));
}

} // namespace

QVariantMap DataNotice::toMap() const
{
    return {{QStringLiteral("kind"), kindWord(kind)},
            {QStringLiteral("file"), file},
            {QStringLiteral("copies"), copies},
            {QStringLiteral("backupTime"), backupTime}};
}

DataNotice DataNotice::found(Kind kind, const QString& file, const QStringList& copies, const QDateTime& backupTime)
{
    DataNotice notice{kind, file, copies, backupTime, {}};
    for (const QString& path : copies.isEmpty() ? QStringList{file} : copies)
        notice.damagedAsFound.append(entryState(datafile::setAsideOriginal(path)));
    return notice;
}

QStringList DataNotice::keys() const
{
    QStringList keys;
    const bool copied = !copies.isEmpty();
    const QStringList paths = copied ? copies : QStringList{file};
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(paths.at(i).toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        if (copied)
            hash.addData(entryState(paths.at(i)));
        // The damaged file as found: once it was saved whole again, its next damage is another,
        // even where the copy made of it is the same file as before.
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(damagedAsFound.value(i));
        keys.append(QString::fromLatin1(hash.result().toHex()));
    }
    return keys;
}

bool DataNotice::isKey(const QString& text)
{
    if (text.size() != kKeyLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

} // namespace klarvis
