#include "core/data_notice.h"

namespace klarvis {

namespace {

QString kindWord(DataNotice::Kind kind)
{
    switch (kind) {
    case DataNotice::Kind::SettingsFromBackup: return QStringLiteral("settingsFromBackup");
    case DataNotice::Kind::SettingsDefaults: return QStringLiteral("settingsDefaults");
    case DataNotice::Kind::SettingsInPart: return QStringLiteral("settingsInPart");
    case DataNotice::Kind::ProfilesInPart: return QStringLiteral("profilesInPart");
    case DataNotice::Kind::TypesDamaged: return QStringLiteral("typesDamaged");
    case DataNotice::Kind::CorrectorsDamaged: return QStringLiteral("correctorsDamaged");
    case DataNotice::Kind::PresetsDamaged: return QStringLiteral("presetsDamaged");
    }
    return QString();
}

} // namespace

QVariantMap DataNotice::toMap() const
{
    return {{QStringLiteral("kind"), kindWord(kind)},
            {QStringLiteral("file"), file},
            {QStringLiteral("copies"), copies},
            {QStringLiteral("backupTime"), backupTime}};
}

} // namespace klarvis
