#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"
#include "core/qml_singleton.h"
#include "core/save_failure.h"
#include "profiles/catalog_entry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace klarvis {

// A catalogue of names: a built-in list from the resources, never changed, plus the user's own
// entries in a file of the same name in the data folder. GUI thread only.
class TypeCatalog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList list READ list NOTIFY changed)
    Q_PROPERTY(bool saveFailing READ saveFailing NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureReason READ saveFailureReason NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureFolder READ saveFailureFolder NOTIFY saveFailingChanged)

public:
    TypeCatalog(const QString& resourcePath, const QString& fileName, const QString& tag, QObject* parent = nullptr);

    QVariantList list() const;

    Q_INVOKABLE bool addEntry(const QString& name, double factor = -1.0);
    Q_INVOKABLE bool removeEntry(const QString& name);
    Q_INVOKABLE bool contains(const QString& name) const;
    Q_INVOKABLE QString similarTo(const QString& name) const;

    // Takes in, as own entries, the names that telescope profiles use but the catalogue does not
    // know (maps with "name" and, for correctors, "factor"); writes the file once if any came in.
    void absorbUsed(const QVariantList& used);

    void loadStandard();
    void loadUser();
    // Writes the own entries; false (logged, `saveFailed`) when the file was not replaced.
    bool saveUser();
    QString userFilePath() const;
    // The last write of the own entries failed and none has succeeded since; the reason says why
    // (empty when nothing is known).
    bool saveFailing() const
    {
        return m_saveFailure.failing();
    }
    QString saveFailureReason() const
    {
        return m_saveFailure.reason();
    }
    // The folder the failed write could not write into (empty while nothing fails).
    QString saveFailureFolder() const
    {
        return m_saveFailure.folder();
    }
    int indexOfUser(const QString& name) const;
    // What the load of the own entries found that the window says once: a file not read whole,
    // with its copy.
    const QList<DataNotice>& dataNotices() const
    {
        return m_notices;
    }

    const QList<CatalogEntry>& builtInEntries() const
    {
        return m_builtIn;
    }
    const QList<CatalogEntry>& userEntries() const
    {
        return m_user;
    }

signals:
    void changed();
    void saveFailed();
    void saveFailingChanged();

private:
    void keepDamagedUserFile(const datafile::SetAside& copy);

    QString m_resourcePath;
    QString m_fileName;
    QString m_tag;
    SaveFailure m_saveFailure;
    QList<CatalogEntry> m_builtIn;
    QList<CatalogEntry> m_user;
    QList<DataNotice> m_notices;
    // The user file could not be read at start, or not whole; a copy of it goes aside before the
    // first save replaces it.
    bool m_userFileUnreadable = false;
};

// The correctors (QML: Correctors); entries may carry a focal-length factor. The base carries its
// namespace because the QML type information finds a base class by the name written here.
class CorrectorCatalog : public klarvis::TypeCatalog, public QmlSingleton<CorrectorCatalog>
{
    Q_OBJECT

public:
    explicit CorrectorCatalog(QObject* parent = nullptr);
};

// The telescope designs (QML: TelescopeTypes); the base spelt as above.
class TelescopeTypeCatalog : public klarvis::TypeCatalog, public QmlSingleton<TelescopeTypeCatalog>
{
    Q_OBJECT

public:
    explicit TelescopeTypeCatalog(QObject* parent = nullptr);
};

} // namespace klarvis
