#pragma once

#include "core/data_notice.h"
#include "core/qml_singleton.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

namespace klarvis {

// Start-up step text for the splash, the readiness rule for opening the main window, and what the
// loads found wrong with the user's files, for the window to say once per start. GUI thread.
class StartupStatus : public QObject, public QmlSingleton<StartupStatus>
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QVariantList dataNotices READ dataNotices NOTIFY dataNoticesChanged)

public:
    static constexpr int kMinimumSplashMs = 3000;

    explicit StartupStatus(QObject* parent = nullptr);

    QString message() const
    {
        return m_message;
    }
    bool ready() const
    {
        return m_ready;
    }

    void setMessage(const QString& text);
    void beginMinimumDisplay(int ms);
    Q_INVOKABLE void markSplashShown();
    void markStartupFinished();

    // The notices not yet dismissed, as DataNotice::toMap gives them.
    QVariantList dataNotices() const;
    // What the user read at earlier starts (DataNotice::keys, newest last): not said again. Set
    // before the first notices are added.
    void setAcknowledgedNotices(const QStringList& keys);
    QStringList acknowledgedNotices() const
    {
        return m_acknowledged;
    }
    // Adds what was not said in this run yet (one notice per kind and file) and was not read at
    // an earlier start, nor, for a kept copy, said by an earlier window.
    void addDataNotices(const QList<DataNotice>& notices);
    // The kept copies that earlier windows said (DataNotice::copyKey, newest last). Set before the
    // first notices are added.
    void setSaidCopies(const QStringList& keys);
    QStringList saidCopies() const
    {
        return m_saidCopies;
    }
    // Whether a window said that the data folder's file system cannot guard the lists against
    // another writer (DataNotice::Kind::UnguardedFileSystem): it is said once, not at every start.
    // Set before the first notices are added.
    void setUnguardedSaid(bool said);
    bool unguardedSaid() const
    {
        return m_unguardedSaid;
    }
    // What the window showed without saying it (the run ends first) that no later start finds
    // again as it happened: the unguarded folder's notice, a list put back, a copy a save of this
    // run kept. The end of the run keeps them for the next start.
    QList<DataNotice> shownUnsaid() const;
    // The copies the start found kept beside the data files, where they lie: what no window said
    // is said now. Keys of copies that lie there no more are forgotten (saidCopiesChanged).
    void addKeptCopies(const QList<DataNotice>& found);
    // The window is closing: what comes from now on is left for the next start to say.
    Q_INVOKABLE void windowClosing();
    // How long the open window shows a kept copy's notice before it counts as said: a window
    // that closes at once (a quit, a signal) said nothing anyone could read. Each notice counts
    // its own time on screen; one joining the band restarts no other's.
    static constexpr int kSaidAfterMs = 3000;
    // The user read them: they do not come back in this run, nor at a later start that finds the
    // same damage still lying there (acknowledgedNoticesChanged hands the keys on to be kept).
    Q_INVOKABLE void dismissDataNotices();
    // `file` was read whole or saved whole: what the user read about its damage is over, so a
    // damage of it found later is said again, whatever bytes it holds.
    void endAcknowledgements(const QString& file);

    // Tests shorten the splash time; the application keeps the default.
    void setSplashMinimumMs(int ms)
    {
        m_splashMinimumMs = ms;
    }

signals:
    void messageChanged();
    void readyChanged();
    void dataNoticesChanged();
    void acknowledgedNoticesChanged(const QStringList& keys);
    // A window said kept copies, or copies said earlier lie there no more: `keys` are to be kept.
    void saidCopiesChanged(const QStringList& keys);
    // A window said that the data folder cannot be guarded: to be kept.
    void unguardedSaidChanged();

private:
    void startMinimumDisplay(int ms);
    void minimumDisplayTimedOut();
    void applyReadinessRule();
    // The kept copies, the unguarded folder and the lists put back among the notices shown count
    // as said once each has been on screen for kSaidAfterMs while the window is open (`all`: the
    // user closed them, whatever their time).
    void markCopiesSaid(bool all = false);
    void scheduleCopiesSaid();
    // Whether the window's saying of `notice` is kept beyond this run.
    static bool isCountedAsSaid(const DataNotice& notice);

    QString m_message;
    struct ShownNotice
    {
        DataNotice notice;
        qint64 shownSinceMs = -1; // on m_clock, from when the open window showed it; -1: not yet
        bool said = false;
    };
    QList<ShownNotice> m_shownNotices;
    QList<DataNotice> m_saidNotices;
    // The copy keys among m_saidNotices, for a start that finds thousands.
    QSet<QString> m_addedCopyKeys;
    QSet<QString> m_saidCopySet;
    QElapsedTimer m_clock;
    struct ShownKey
    {
        QString key;
        QString file;   // the file the key is about
        int wholeCount; // HeldVersions::wholeCount of `file` when its damage was found
    };
    QList<ShownKey> m_shownKeys;
    QStringList m_acknowledged;
    QStringList m_saidCopies;
    bool m_unguardedSaid = false;
    bool m_windowClosing = false;
    QTimer m_saidTimer;
    // Keys a whole read or save ended in this run, with the file's whole count then.
    QHash<QString, int> m_endedKeys;
    QTimer m_minimumDisplayTimer;
    // The minimum is measured on the monotonic clock: a timer may fire early (a coarse one by up
    // to 5 %), and is then armed again for what is left.
    QElapsedTimer m_minimumDisplayClock;
    qint64 m_minimumDisplayNs = 0;
    int m_splashMinimumMs = kMinimumSplashMs;
    bool m_minimumDisplayDone = false;
    bool m_startupFinished = false;
    bool m_ready = false;
};

} // namespace klarvis
