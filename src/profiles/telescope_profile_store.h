#pragma once

#include "core/data_notice.h"
#include "core/qml_singleton.h"
#include "core/save_failure.h"
#include "profiles/profile_markers.h"
#include "profiles/telescope_profile.h"
#include "settings/json_file_writer.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace klarvis {

// The user's telescopes ("profiles.json" in the folder "profiles") and the active one; QML sees
// it as Profiles. Every change is written at once: the user's own edits wait for the file, the
// frequent small ones (markers while dragging, the active profile) hand it to the writer thread,
// which writes in order and reports failures back as `saveFailed`. GUI thread only.
class TelescopeProfileStore : public QObject, public IProfileMarkers, public QmlSingleton<TelescopeProfileStore>
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY profilesChanged)
    Q_PROPERTY(int count READ count NOTIFY profilesChanged)
    Q_PROPERTY(QVariantList list READ list NOTIFY profilesChanged)
    Q_PROPERTY(QString activeId READ activeId NOTIFY activeChanged)
    Q_PROPERTY(QString activeName READ activeName NOTIFY activeChanged)
    Q_PROPERTY(bool hasActive READ hasActive NOTIFY activeChanged)
    Q_PROPERTY(bool listUnreadable READ listUnreadable NOTIFY unreadableListChanged)
    Q_PROPERTY(QString setAsidePath READ setAsidePath NOTIFY unreadableListChanged)
    Q_PROPERTY(bool saveFailing READ saveFailing NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureReason READ saveFailureReason NOTIFY saveFailingChanged)
    Q_PROPERTY(QString saveFailureFolder READ saveFailureFolder NOTIFY saveFailingChanged)

public:
    explicit TelescopeProfileStore(QObject* parent = nullptr);
    // Waits for the writes still queued, so that the last state reaches the disk.
    ~TelescopeProfileStore() override;

    static QString directoryPath();
    static QString filePath();
    static QString profileDirectory(const QString& id);

    bool isEmpty() const
    {
        return m_profiles.isEmpty();
    }
    int count() const
    {
        return int(m_profiles.size());
    }
    QVariantList list() const;
    QString activeId() const
    {
        return m_activeId;
    }
    QString activeName() const;
    bool hasActive() const
    {
        return !m_activeId.isEmpty();
    }

    // The file held a telescope list of which nothing could be read (at this start, or at an
    // earlier one that set it aside), and no list has been saved since: the home page says so
    // instead of greeting a first start.
    bool listUnreadable() const
    {
        return m_listUnreadable;
    }
    // Where that file was set aside at load (a copy, or the file itself when it could not be
    // copied); empty when it was read or could not be set aside.
    QString setAsidePath() const
    {
        return m_setAsidePath;
    }

    // What the load found that the window says once: a list read in part, with its copy.
    const QList<DataNotice>& dataNotices() const
    {
        return m_notices;
    }

    // The last write of the list failed and none has succeeded since; `saveFailureReason` says
    // why (empty when nothing is known).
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

    const QList<TelescopeProfile>& profiles() const
    {
        return m_profiles;
    }
    int indexOf(const QString& id) const;
    static QVariantMap toVariant(const TelescopeProfile& profile);

    // The profile as a map; an empty map for an id the store does not hold (empty, unknown or
    // removed), so a caller reads no member of null.
    Q_INVOKABLE QVariantMap profile(const QString& id) const;
    Q_INVOKABLE bool nameExists(const QString& name, const QString& exceptId = QString()) const;
    Q_INVOKABLE QVariantList usedCorrectors() const;
    Q_INVOKABLE QVariantList usedTypes() const;
    Q_INVOKABLE QString createProfile(const QVariantMap& data);
    Q_INVOKABLE bool updateProfile(const QString& id, const QVariantMap& data);
    Q_INVOKABLE bool removeProfile(const QString& id);
    Q_INVOKABLE void setActiveProfile(const QString& id);
    Q_INVOKABLE bool setProfilePhoto(const QString& id, const QUrl& sourceUrl);
    Q_INVOKABLE void clearProfilePhoto(const QString& id);
    Q_INVOKABLE void setProfileFraming(const QString& id, double x, double y, double size, int rotation);

    bool hasProfile(const QString& id) const override
    {
        return indexOf(id) >= 0;
    }
    bool hasMarkers(const QString& id) const override;
    MarkerSet markers(const QString& id, const MarkerSet& fallback) const override;
    void setMarkers(const QString& id, const MarkerSet& markers) override;

    // Replaces the list and the active id from the file; run once by the constructor.
    void load();
    // Writes the whole list, after any write still queued; false (logged, `saveFailed`) when the
    // file was not replaced.
    bool save();
    // Hands the whole list to the writer thread; a failure is logged and reported as
    // `saveFailed` when it happens.
    void saveInBackground();
    // Waits until every queued write is on disk (or failed).
    void flushSaves();

signals:
    void profilesChanged();
    void activeChanged();
    // A telescope was deleted by the user; what belongs to it elsewhere goes too.
    void profileRemoved(const QString& id);
    void saveFailed();
    void unreadableListChanged();
    void saveFailingChanged();

private:
    void ensureActiveIsValid();
    void adoptProfileFolder(const QString& writtenId, const QString& canonicalId);
    bool prepareSave();
    JsonFileWriter::Content fileContent() const;
    bool reportWrite(const datafile::WriteResult& written);

    QList<TelescopeProfile> m_profiles;
    QString m_activeId;
    // The file on disk could not be read at start, or not whole (entries skipped, values of
    // another type); a copy of it is kept aside before the first save replaces it.
    bool m_fileUnreadable = false;
    bool m_listUnreadable = false;
    QString m_setAsidePath;
    QList<DataNotice> m_notices;
    SaveFailure m_saveFailure;
    JsonFileWriter m_writer;
};

} // namespace klarvis
