/*
 * Keeps a list of names in two layers: built-in entries read from a resource, and the user's own
 * entries read from and written to a JSON file. Lookups consult both layers, and a user entry
 * hides a built-in one of the same name. Adding, removing and absorbing change the user list in
 * memory first and then write it out whole through saveUser(). How the load went decides how the
 * first save behaves: a file that could not be copied while loading must be set aside before
 * anything replaces it. The two classes at the end supply only the resource, the file name and a
 * tag.
 */
#include "profiles/type_catalog.h"

#include "core/data_list_read.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "settings/app_settings_store.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStandardPaths>
#include <QVariantMap>

#include <algorithm>

namespace klarvis {

namespace {

// The similarity key: letters and digits of any script, lower-cased; everything else dropped.
QString aufsWesentliche(const QString& text)
{
    // For example "Reducer 0.63x" and "reducer-063X" both give "reducer063x".
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            key.append(c.toLower());
    }
    return key;
}

// A value that is not an object arrives here as an empty object and gives an empty name, which
// both loaders leave out.
CatalogEntry ausJson(const QJsonObject& object, bool userDefined)
{
    CatalogEntry e;
    e.name = object.value(QLatin1String("name")).toString().trimmed();
    const double factor = object.value(QLatin1String("factor")).toDouble(-1.0);
    // -1.0 stands for "no factor"; a missing, non-numeric, zero or negative value ends up there.
    // Positive values are taken as they are, without the limits addEntry() applies.
    e.factor = factor > 0 ? factor : -1.0;
    e.userDefined = userDefined;
    return e;
}

QVariantMap alsKarte(const CatalogEntry& e)
{
    QVariantMap m;
    m.insert(QStringLiteral("name"), e.name);
    m.insert(QStringLiteral("userDefined"), e.userDefined);
    // The key is left out when there is no factor, so a reader of the map never sees the -1.0.
    if (e.factor > 0)
        m.insert(QStringLiteral("factor"), e.factor);
    return m;
}

// Ignores case but not surrounding spaces, so callers trim first; names read by ausJson() are
// trimmed already.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Both lists are filled before the constructor returns, and the loads emit no changed(). What the
// load found wrong waits in m_notices.
TypeCatalog::TypeCatalog(const QString& resourcePath, const QString& fileName, const QString& tag, QObject* parent)
    : QObject(parent)
    , m_resourcePath(resourcePath)
    , m_fileName(fileName)
    , m_tag(tag)
{
    loadStandard();
    loadUser();
}

QVariantList TypeCatalog::list() const
{
    QVariantList result;
    for (const CatalogEntry& e : m_user)
        result.append(alsKarte(e));
    // The user's entry wins over a built-in one of the same name, so its factor is the one shown
    // and no name appears in both layers.
    for (const CatalogEntry& e : m_builtIn) {
        if (indexOfUser(e.name) < 0)
            result.append(alsKarte(e));
    }
    return result;
}

bool TypeCatalog::contains(const QString& name) const
{
    const QString t = name.trimmed();
    if (indexOfUser(t) >= 0)
        return true;
    return std::any_of(m_builtIn.cbegin(), m_builtIn.cend(),
                       [&t](const CatalogEntry& e) { return sameName(e.name, t); });
}

// Returns the first entry that resembles the name, not the closest one, with the user's entries
// searched first. An entry with the very same name is passed over, since contains() answers for
// that.
QString TypeCatalog::similarTo(const QString& name) const
{
    const QString key = aufsWesentliche(name);
    // A key of one or two characters would be contained in far too many others; the same limit
    // holds for the entries' keys below.
    if (key.size() < 3)
        return QString();
    const QString t = name.trimmed();
    const auto matches = [&](const CatalogEntry& e) {
        const QString entryKey = aufsWesentliche(e.name);
        if (entryKey.size() < 3 || sameName(e.name, t))
            return false;
        // Containment counts in both directions: "Newton-Teleskop" has the key "newtonteleskop",
        // which contains "newton", and typing "Newton" finds the longer name as well.
        return entryKey == key || key.contains(entryKey) || entryKey.contains(key);
    };
    for (const CatalogEntry& e : m_user) {
        if (matches(e))
            return e.name;
    }
    for (const CatalogEntry& e : m_builtIn) {
        if (matches(e))
            return e.name;
    }
    return QString();
}

bool TypeCatalog::addEntry(const QString& name, double factor)
{
    const QString t = name.trimmed();
    if (t.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[%1] Anlegen ohne Namen abgelehnt").arg(m_tag);
        return false;
    }
    if (contains(t)) {
        qWarning().noquote() << QStringLiteral("[%1] Gibt es bereits:").arg(m_tag) << t;
        return false;
    }
    // A given factor is kept within 0.2 to 5.0: 0.1 becomes 0.2 and 8 becomes 5.0, while 0 or less
    // means no factor.
    const double stored = factor > 0 ? std::clamp(factor, 0.2, 5.0) : -1.0;
    // saveUser() writes m_user as it stands, so the entry has to be in the list before the save
    // and is taken out again if the save fails. changed() follows only after a successful write.
    m_user.append(CatalogEntry{t, stored, true});
    if (!saveUser()) {
        m_user.removeLast();
        return false;
    }
    emit changed();
    qInfo().noquote() << QStringLiteral("[%1] Angelegt:").arg(m_tag) << t << stored;
    return true;
}

bool TypeCatalog::removeEntry(const QString& name)
{
    // Looks only among the user's entries, so a built-in name returns false.
    const int index = indexOfUser(name.trimmed());
    if (index < 0)
        return false;
    const CatalogEntry removed = m_user.takeAt(index);
    if (!saveUser()) {
        // Back at its old index, so a failed save leaves the order as it was.
        m_user.insert(index, removed);
        return false;
    }
    emit changed();
    qInfo().noquote() << QStringLiteral("[%1] Entfernt:").arg(m_tag) << removed.name;
    return true;
}

void TypeCatalog::absorbUsed(const QVariantList& used)
{
    bool added = false;
    for (const QVariant& element : used) {
        const QVariantMap m = element.toMap();
        const QString n = m.value(QStringLiteral("name")).toString().trimmed();
        // contains() also sees what this loop has already appended, so a name used by several
        // telescopes comes in once, with the factor of its first use.
        if (n.isEmpty() || contains(n))
            continue;
        const double factor = m.value(QStringLiteral("factor")).toDouble();
        m_user.append(CatalogEntry{n, factor > 0 ? factor : -1.0, true});
        qInfo().noquote() << QStringLiteral("[%1] Aus einem Teleskop uebernommen:").arg(m_tag) << n;
        added = true;
    }
    if (added) {
        // Unlike addEntry(), a failed save takes nothing back: the names stay in the list for this
        // run and go out with the next save that succeeds.
        saveUser();
        emit changed();
    }
}

void TypeCatalog::loadStandard()
{
    // Cleared first, so a resource that is missing or does not parse leaves the built-in list
    // empty and the catalogue runs on the user's entries alone.
    m_builtIn.clear();
    QFile file(m_resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("[%1] Standardliste fehlt:").arg(m_tag) << m_resourcePath;
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << QStringLiteral("[%1] Standardliste unlesbar:").arg(m_tag) << parseError.errorString();
        return;
    }
    const QJsonArray entries = doc.object().value(QLatin1String("entries")).toArray();
    for (const QJsonValue& v : entries) {
        const CatalogEntry e = ausJson(v.toObject(), false);
        if (!e.name.isEmpty())
            m_builtIn.append(e);
    }
    qInfo().noquote() << QStringLiteral("[%1]").arg(m_tag) << m_builtIn.size() << "mitgelieferte Eintraege";
}

void TypeCatalog::loadUser()
{
    m_user.clear();
    m_userFileUnreadable = false;
    m_notices.clear();
    // What the list cannot take in (a value of another type, a list under another name, an entry
    // without a name or twice) would be lost with the next save: the file is kept beside it.
    const auto take = [this](const QJsonObject& object) {
        const QJsonObject shape{
            {QStringLiteral("entries"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QString()}, {QStringLiteral("factor"), 1.0}}}}};
        QString notTaken = datafile::shapeMismatch(object, shape);
        // Without "entries", a file holding just these two keys passes as an empty list; another
        // key may hold the user's data under a wrong name and is reported.
        if (notTaken.isEmpty() && !object.contains(QLatin1String("entries")))
            notTaken = datafile::unknownKey(object, {QStringLiteral("formatVersion"), QStringLiteral("_hinweis")});
        const QJsonArray entries = object.value(QLatin1String("entries")).toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const CatalogEntry e = ausJson(entries.at(i).toObject(), true);
            // The first of two equal names wins: with "Newton" at index 0 and "newton" at index 2,
            // the second is skipped and reported as "entries[2]". Only the first problem found is
            // passed on.
            if (e.name.isEmpty() || indexOfUser(e.name) >= 0) {
                if (notTaken.isEmpty())
                    notTaken = QStringLiteral("entries[%1]").arg(i);
                continue;
            }
            m_user.append(e);
        }
        return notTaken;
    };
    const datafile::DataListRead list = datafile::readDataList(userFilePath(), datafile::kMaxDataFileBytes, take);
    switch (list.read.status) {
    // No file yet is the normal state before the first save, so it raises no notice and leaves the
    // list empty.
    case datafile::ReadStatus::Missing: return;
    case datafile::ReadStatus::Unopenable:
        qWarning().noquote() << QStringLiteral("[%1] Eigene Liste nicht lesbar:").arg(m_tag) << list.read.error;
        break;
    case datafile::ReadStatus::Broken:
        qWarning().noquote() << QStringLiteral("[%1] Eigene Liste unlesbar, wird ignoriert:").arg(m_tag)
                             << list.read.error;
        break;
    case datafile::ReadStatus::Ok:
        if (!list.notTaken.isEmpty())
            qWarning().noquote() << QStringLiteral("[%1] Eigene Liste nur teilweise lesbar:").arg(m_tag)
                                 << list.notTaken;
        break;
    }
    // Entries that could be read from a partly readable file stay in use; this only sees to the
    // copy and the notice.
    if (list.damaged())
        keepDamagedUserFile(list.copy);
    qInfo().noquote() << QStringLiteral("[%1]").arg(m_tag) << m_user.size() << "eigene Eintraege geladen";
}

void TypeCatalog::keepDamagedUserFile(const datafile::SetAside& copy)
{
    // The read made a copy, so the window can say where the entries are; what could not be read at
    // all (no permission, a folder in the place) is kept aside before the first save instead.
    const QString path = userFilePath();
    // With a copy already made, saveUser() may replace the file straight away; without one it must
    // set the file aside first.
    m_userFileUnreadable = !copy.ok;
    // The tag chooses the notice, so the one CorrectorCatalog passes to its base must stay equal
    // to this text; any other tag counts as telescope types.
    const DataNotice::Kind kind =
        m_tag == QLatin1String("Correctors") ? DataNotice::Kind::CorrectorsDamaged : DataNotice::Kind::TypesDamaged;
    m_notices.append(DataNotice::found(kind, path, copy.ok ? QStringList{copy.path} : QStringList()));
    if (copy.ok)
        qWarning().noquote() << QStringLiteral("[%1] Kopie der eigenen Liste beiseitegelegt:").arg(m_tag)
                             << QStringLiteral("\"%1\"").arg(copy.path);
    else
        qWarning().noquote()
            << QStringLiteral("[%1] Eigene Liste wird vor dem naechsten Speichern beiseitegelegt").arg(m_tag);
}

bool TypeCatalog::saveUser()
{
    const QString path = userFilePath();
    // This has to come before the write, which would otherwise replace entries that were never
    // read. If setting aside fails, nothing is written and the flag stays, so the next save tries
    // again.
    if (m_userFileUnreadable) {
        const datafile::SetAside kept = datafile::keepAsideForSave(path, m_tag);
        if (!kept.ok) {
            if (m_saveFailure.update(true, {datafile::WriteStatus::OpenFailed, kept.error, kept.systemError}, path))
                emit saveFailingChanged();
            emit saveFailed();
            return false;
        }
        // Cleared before the write, so if that fails the next attempt does not set the file aside
        // a second time.
        m_userFileUnreadable = false;
    }

    QJsonArray entries;
    for (const CatalogEntry& e : m_user) {
        QJsonObject o;
        o.insert(QLatin1String("name"), e.name);
        if (e.factor > 0)
            o.insert(QLatin1String("factor"), e.factor);
        entries.append(o);
    }
    // The root is built anew from the list in memory, so other keys of the old file, such as
    // "_hinweis", are not carried over.
    QJsonObject root;
    root.insert(QLatin1String("formatVersion"), 1);
    root.insert(QLatin1String("entries"), entries);

    const datafile::WriteResult written = datafile::writeObject(path, root);
    // Success returns from here; the failures differ only in their log line and share the
    // reporting below.
    switch (written.status) {
    case datafile::WriteStatus::Ok:
        if (m_saveFailure.update(false))
            emit saveFailingChanged();
        return true;
    case datafile::WriteStatus::FolderFailed:
        qWarning().noquote() << QStringLiteral("[%1] Ordner nicht anlegbar:").arg(m_tag) << written.error;
        break;
    case datafile::WriteStatus::OpenFailed:
        qWarning().noquote() << QStringLiteral("[%1] Speichern fehlgeschlagen:").arg(m_tag) << written.error;
        break;
    case datafile::WriteStatus::ShortWrite:
    case datafile::WriteStatus::CommitFailed:
        qWarning().noquote() << QStringLiteral("[%1] Speichern nicht abgeschlossen:").arg(m_tag) << written.error;
        break;
    }
    // saveFailed goes out for every failed attempt, saveFailingChanged only when update() returns
    // true.
    if (m_saveFailure.update(true, written, path))
        emit saveFailingChanged();
    emit saveFailed();
    return false;
}

QString TypeCatalog::userFilePath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + m_fileName;
}

// The index holds only until m_user next changes; -1 means the user has no such entry, even if a
// built-in one exists.
int TypeCatalog::indexOfUser(const QString& name) const
{
    const QString t = name.trimmed();
    for (int i = 0; i < m_user.size(); ++i) {
        if (sameName(m_user.at(i).name, t))
            return i;
    }
    return -1;
}

CorrectorCatalog::CorrectorCatalog(QObject* parent)
    : TypeCatalog(QStringLiteral(":/correctors.json"), QStringLiteral("correctors.json"), QStringLiteral("Correctors"),
                  parent)
{ }

TelescopeTypeCatalog::TelescopeTypeCatalog(QObject* parent)
    : TypeCatalog(QStringLiteral(":/telescope_types.json"), QStringLiteral("telescope_types.json"),
                  QStringLiteral("Types"), parent)
{ }

} // namespace klarvis
