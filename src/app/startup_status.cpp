#include "app/startup_status.h"

#include "core/held_versions.h"
#include "settings/appsettings.h"

#include <QEvent>
#include <QQuickWindow>

#include <algorithm>

namespace klarvis {

StartupStatus::StartupStatus(QObject* parent)
    : QObject(parent)
{
    m_minimumDisplayTimer.setSingleShot(true);
    connect(&m_minimumDisplayTimer, &QTimer::timeout, this, &StartupStatus::minimumDisplayTimedOut);
    m_saidTimer.setSingleShot(true);
    connect(&m_saidTimer, &QTimer::timeout, this, [this] { markCopiesSaid(); });
    m_clock.start();
}

void StartupStatus::setMessage(const QString& text)
{
    if (text == m_message)
        return;
    m_message = text;
    emit messageChanged();
}

void StartupStatus::beginMinimumDisplay(int ms)
{
    if (m_minimumDisplayTimer.isActive() || m_minimumDisplayDone)
        return;
    if (ms > 0) {
        startMinimumDisplay(ms);
        return;
    }
    m_minimumDisplayDone = true;
    applyReadinessRule();
}

void StartupStatus::markSplashShown()
{
    if (m_minimumDisplayTimer.isActive() || m_minimumDisplayDone)
        return;
    startMinimumDisplay(m_splashMinimumMs);
}

void StartupStatus::startMinimumDisplay(int ms)
{
    m_minimumDisplayClock.start();
    m_minimumDisplayNs = qint64(ms) * 1000000;
    m_minimumDisplayTimer.start(ms);
}

void StartupStatus::minimumDisplayTimedOut()
{
    const qint64 leftNs = m_minimumDisplayNs - m_minimumDisplayClock.nsecsElapsed();
    if (leftNs > 0) {
        m_minimumDisplayTimer.start(int((leftNs + 999999) / 1000000));
        return;
    }
    m_minimumDisplayDone = true;
    applyReadinessRule();
}

void StartupStatus::markStartupFinished()
{
    if (m_startupFinished)
        return;
    m_startupFinished = true;
    applyReadinessRule();
}

QVariantList StartupStatus::dataNotices() const
{
    // The copies a start found beside one list are said together, in one notice.
    QVariantList list;
    QHash<QString, qsizetype> groups;
    for (const ShownNotice& shown : m_shownNotices) {
        const DataNotice& notice = shown.notice;
        if (shown.afterClose)
            continue;
        if (!notice.isFoundAtStart()) {
            list.append(notice.toMap());
            continue;
        }
        const QString group = QString::number(int(notice.kind)) + QLatin1Char('/') + notice.file;
        const auto found = groups.constFind(group);
        if (found == groups.constEnd()) {
            groups.insert(group, list.size());
            list.append(notice.toMap());
            continue;
        }
        QVariantMap map = list.at(found.value()).toMap();
        map.insert(QStringLiteral("copies"), map.value(QStringLiteral("copies")).toStringList() + notice.copies);
        list[found.value()] = map;
    }
    return list;
}

void StartupStatus::setAcknowledgedNotices(const QStringList& keys)
{
    m_acknowledged = keys;
}

void StartupStatus::addDataNotices(const QList<DataNotice>& notices)
{
    addNotices(notices, false);
}

void StartupStatus::keepForNextStart(const QList<DataNotice>& notices)
{
    addNotices(notices, true);
}

void StartupStatus::addNotices(const QList<DataNotice>& notices, bool afterClose)
{
    bool added = false;
    bool shown = false;
    bool unsaid = false;
    for (const DataNotice& notice : notices) {
        // A kept copy is known by its key (its name and bytes), which sameAs compares.
        const bool said = notice.isKeptCopy() && !notice.copyKey.isEmpty()
            ? m_addedCopyKeys.contains(notice.copyKey)
            : std::any_of(m_saidNotices.cbegin(), m_saidNotices.cend(),
                          [&notice](const DataNotice& earlier) { return earlier.sameAs(notice); });
        const QStringList keys = notice.keys();
        // A key that a whole save of this run ended after this damage was found was still read
        // when it was found: the damage found before that save is not said again.
        bool read = !keys.isEmpty();
        for (qsizetype i = 0; i < keys.size() && read; ++i) {
            const auto ended = m_endedKeys.constFind(keys.at(i));
            read = m_acknowledged.contains(keys.at(i))
                || (ended != m_endedKeys.constEnd() && notice.wholeCounts.value(i) < ended.value());
        }
        // A kept copy lies there until the user removes it: an earlier window said it.
        if (!notice.copyKey.isEmpty() && m_saidCopySet.contains(notice.copyKey))
            continue;
        // The file system stays what it is: once said is enough.
        if (notice.kind == DataNotice::Kind::UnguardedFileSystem && m_unguardedSaid)
            continue;
        if (said || read)
            continue;
        m_saidNotices.append(notice);
        if (notice.isKeptCopy() && !notice.copyKey.isEmpty())
            m_addedCopyKeys.insert(notice.copyKey);
        m_shownNotices.append({notice});
        m_shownNotices.last().afterClose = afterClose;
        if (isCountedAsSaid(notice) && !afterClose)
            m_shownNotices.last().generation = ++m_generation;
        shown = shown || !afterClose;
        unsaid = unsaid || isKeptUntilSaid(notice);
        // As the files lay when the notice was made: a save later in the run may replace them.
        for (qsizetype i = 0; i < keys.size(); ++i)
            m_shownKeys.append({keys.at(i), notice.damageFiles.value(i), notice.wholeCounts.value(i)});
        added = true;
    }
    if (!added)
        return;
    if (unsaid)
        emit unsaidChanged();
    if (!shown)
        return;
    emit dataNoticesChanged();
    // The band changed: the next frame shows it.
    if (m_window)
        m_window->update();
}

void StartupStatus::setSaidCopies(const QStringList& keys)
{
    m_saidCopies = keys;
    m_saidCopySet = QSet<QString>(keys.cbegin(), keys.cend());
}

void StartupStatus::setUnguardedSaid(bool said)
{
    m_unguardedSaid = said;
}

QList<DataNotice> StartupStatus::shownUnsaid() const
{
    QList<DataNotice> unsaid;
    for (const ShownNotice& shown : m_shownNotices) {
        if (!shown.said && isKeptUntilSaid(shown.notice))
            unsaid.append(shown.notice);
    }
    return unsaid;
}

bool StartupStatus::isKeptUntilSaid(const DataNotice& notice) const
{
    // A copy kept in this run keeps its words (what happened while KlarVis ran); one found at the
    // start is found again where it lies.
    return (notice.kind == DataNotice::Kind::UnguardedFileSystem && !m_unguardedSaid) || notice.isPutBack()
        || notice.isTelescopeRemoval() || (notice.isKeptCopy() && !notice.isFoundAtStart());
}

void StartupStatus::addKeptCopies(const QList<DataNotice>& found)
{
    QSet<QString> lying;
    for (const DataNotice& copy : found)
        lying.insert(copy.copyKey);
    const qsizetype before = m_saidCopies.size();
    m_saidCopies.removeIf([&lying](const QString& key) { return !lying.contains(key); });
    if (m_saidCopies.size() != before) {
        m_saidCopySet = QSet<QString>(m_saidCopies.cbegin(), m_saidCopies.cend());
        emit saidCopiesChanged(m_saidCopies);
    }
    addDataNotices(found);
}

void StartupStatus::windowClosing()
{
    m_windowClosing = true;
    m_saidTimer.stop();
}

bool StartupStatus::isCountedAsSaid(const DataNotice& notice)
{
    return !notice.copyKey.isEmpty() || notice.kind == DataNotice::Kind::UnguardedFileSystem || notice.isPutBack()
        || notice.isTelescopeRemoval();
}

void StartupStatus::countTimeOnScreenIn(QQuickWindow* window)
{
    m_window = window;
    window->installEventFilter(this);
    // Both on the render thread (or the GUI thread, where the window renders there). The GUI
    // thread waits while a frame synchronises, so the generation taken then is what it holds.
    connect(
        window, &QQuickWindow::afterSynchronizing, this, [this] { m_synced = m_generation.load(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_drawn.exchange(m_synced) != m_synced)
                QMetaObject::invokeMethod(this, &StartupStatus::frameShown, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

bool StartupStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose && !m_window->isExposed())
        windowHidden();
    return QObject::eventFilter(watched, event);
}

void StartupStatus::frameShown()
{
    if (m_windowClosing || !m_window || !m_window->isExposed())
        return;
    const quint64 drawn = m_drawn.load();
    const qint64 now = m_clock.elapsed();
    for (ShownNotice& shown : m_shownNotices) {
        // The window shows it from now on: its own count begins.
        if (!shown.said && shown.shownSinceMs < 0 && shown.generation != 0 && shown.generation <= drawn)
            shown.shownSinceMs = now;
    }
    scheduleCopiesSaid();
}

void StartupStatus::windowHidden()
{
    // Counted anew from the frame that shows them again.
    for (ShownNotice& shown : m_shownNotices) {
        if (!shown.said && shown.generation != 0) {
            shown.shownSinceMs = -1;
            shown.generation = ++m_generation;
        }
    }
    m_saidTimer.stop();
}

void StartupStatus::scheduleCopiesSaid()
{
    if (m_windowClosing)
        return;
    const qint64 now = m_clock.elapsed();
    qint64 next = -1;
    for (const ShownNotice& shown : std::as_const(m_shownNotices)) {
        if (shown.said || shown.shownSinceMs < 0)
            continue;
        const qint64 due = shown.shownSinceMs + kSaidAfterMs;
        if (next < 0 || due < next)
            next = due;
    }
    if (next < 0)
        m_saidTimer.stop();
    else
        m_saidTimer.start(int(std::max<qint64>(0, next - now)));
}

void StartupStatus::markCopiesSaid(bool all)
{
    // Before the window shows, or once it closes, nothing is said: a run that ends then leaves the
    // notices to the next start.
    if (m_windowClosing)
        return;
    const qint64 now = m_clock.elapsed();
    bool unguardedNow = false;
    bool added = false;
    bool unsaid = false;
    QList<DataNotice> saidNow;
    for (ShownNotice& shown : m_shownNotices) {
        if (shown.said || !isCountedAsSaid(shown.notice))
            continue;
        if (!all && (shown.shownSinceMs < 0 || now - shown.shownSinceMs < kSaidAfterMs))
            continue;
        unsaid = unsaid || isKeptUntilSaid(shown.notice);
        shown.said = true;
        saidNow.append(shown.notice);
        if (shown.notice.kind == DataNotice::Kind::UnguardedFileSystem && !m_unguardedSaid) {
            m_unguardedSaid = true;
            unguardedNow = true;
        }
        const QString& key = shown.notice.copyKey;
        if (key.isEmpty() || m_saidCopySet.contains(key))
            continue;
        m_saidCopies.append(key);
        m_saidCopySet.insert(key);
        added = true;
    }
    if (!saidNow.isEmpty())
        emit noticesSaid(saidNow);
    if (unguardedNow)
        emit unguardedSaidChanged();
    if (added) {
        if (m_saidCopies.size() > AppSettings::kMaxSaidCopies) {
            m_saidCopies.remove(0, m_saidCopies.size() - AppSettings::kMaxSaidCopies);
            m_saidCopySet = QSet<QString>(m_saidCopies.cbegin(), m_saidCopies.cend());
        }
        emit saidCopiesChanged(m_saidCopies);
    }
    // Last: the write it brings carries what was said above too.
    if (unsaid)
        emit unsaidChanged();
    if (!all)
        scheduleCopiesSaid();
}

void StartupStatus::dismissDataNotices()
{
    if (m_shownNotices.isEmpty())
        return;
    // The user closed them: read, however soon.
    m_saidTimer.stop();
    markCopiesSaid(true);
    const auto& versions = datafile::HeldVersions::instance();
    for (const ShownKey& shown : std::as_const(m_shownKeys)) {
        // A file read or saved whole since its damage was found has none of it left to keep
        // quiet: the damage comes back in words when the damaged file comes back, whether the
        // whole save came before this close or comes after it.
        if (versions.wholeCount(shown.file) != shown.wholeCount)
            continue;
        m_acknowledged.removeAll(shown.key);
        m_acknowledged.append(shown.key);
    }
    m_shownKeys.clear();
    // The oldest go first; what they were about has long been mended or replaced.
    if (m_acknowledged.size() > AppSettings::kMaxAcknowledgedNotices)
        m_acknowledged.remove(0, m_acknowledged.size() - AppSettings::kMaxAcknowledgedNotices);
    m_shownNotices.clear();
    emit dataNoticesChanged();
    emit acknowledgedNoticesChanged(m_acknowledged);
}

void StartupStatus::endAcknowledgements(const QString& file)
{
    const QString part = DataNotice::fileKeyPart(file);
    const int wholeCount = datafile::HeldVersions::instance().wholeCount(file);
    const qsizetype ended = m_acknowledged.removeIf([&](const QString& key) {
        if (!key.startsWith(part))
            return false;
        m_endedKeys.insert(key, wholeCount);
        return true;
    });
    if (ended > 0)
        emit acknowledgedNoticesChanged(m_acknowledged);
}

void StartupStatus::applyReadinessRule()
{
    if (m_ready || !m_minimumDisplayDone || !m_startupFinished)
        return;
    m_ready = true;
    emit readyChanged();
}

} // namespace klarvis
