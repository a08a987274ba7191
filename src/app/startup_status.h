#pragma once

#include "core/data_notice.h"
#include "core/qml_singleton.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <atomic>

class QQuickWindow;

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
    // What no window has said yet that no later start finds again as it happened: the unguarded
    // folder's notice, a list put back, a telescope's removal finished or undone, a copy a save of
    // this run kept (whose words a later start, finding it where it lies, would not know). Kept on
    // disk from the moment it arises (unsaidChanged) until a window said it, so that a run killed
    // at any moment leaves it to the next start.
    QList<DataNotice> shownUnsaid() const;
    // The copies the start found kept beside the data files, where they lie: what no window said
    // is said now. Keys of copies that lie there no more are forgotten (saidCopiesChanged).
    void addKeptCopies(const QList<DataNotice>& found);
    // The window is closing: what comes from now on is left for the next start to say.
    Q_INVOKABLE void windowClosing();
    // What the saves at the run's end kept after the window closed: not shown, only kept for the
    // next start (shownUnsaid).
    void keepForNextStart(const QList<DataNotice>& notices);
    // How long the window shows a notice that is said once (a kept copy, the unguarded folder, a
    // list put back, a removal finished or undone) before it counts as said: a window that closes
    // at once (a quit, a signal) said nothing anyone could read. Each notice counts its own time
    // on screen, from the first frame of `window` that shows it while the window is exposed (a
    // start whose window comes late says nothing before); one joining the band restarts no
    // other's, and a window that stops being shown starts every count anew. Without a window,
    // only the user's closing of the band says them.
    static constexpr int kSaidAfterMs = 3000;
    void countTimeOnScreenIn(QQuickWindow* window);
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
    // What shownUnsaid() gives changed: to be kept on disk at once.
    void unsaidChanged();
    // A window said these (each once), before what changes of the said copies and of
    // shownUnsaid() is signalled: what a record carried of them to be said may go.
    void noticesSaid(const QList<DataNotice>& notices);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addNotices(const QList<DataNotice>& notices, bool afterClose);
    void startMinimumDisplay(int ms);
    void minimumDisplayTimedOut();
    void applyReadinessRule();
    // The kept copies, the unguarded folder and the lists put back among the notices shown count
    // as said once each has been on screen for kSaidAfterMs while the window is open (`all`: the
    // user closed them, whatever their time).
    void markCopiesSaid(bool all = false);
    void scheduleCopiesSaid();
    // A frame of the window is on screen: the counts of the notices it shows begin.
    void frameShown();
    // The window is no longer shown: what it showed is to be shown again.
    void windowHidden();
    // Whether the window's saying of `notice` is kept beyond this run.
    static bool isCountedAsSaid(const DataNotice& notice);
    // Whether `notice`, until said, is kept for the next start (shownUnsaid).
    bool isKeptUntilSaid(const DataNotice& notice) const;

    QString m_message;
    struct ShownNotice
    {
        DataNotice notice;
        qint64 shownSinceMs = -1; // on m_clock, from when the open window showed it; -1: not yet
        // What the window has to have drawn to show it (m_drawn); 0: nothing to count.
        quint64 generation = 0;
        bool said = false;
        // Came after the window closed (keepForNextStart): kept for the next start, not shown.
        bool afterClose = false;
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
    // The notices' time on screen: each notice to count takes the next generation; the render
    // thread takes the generation at a frame's synchronisation (the GUI thread waits meanwhile)
    // and makes it the one drawn once the frame is on screen.
    QPointer<QQuickWindow> m_window;
    std::atomic<quint64> m_generation{0};
    quint64 m_synced = 0; // render thread
    std::atomic<quint64> m_drawn{0};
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
