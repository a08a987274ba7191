#include "app/startup_status.h"

#include "core/held_versions.h"
#include "settings/appsettings.h"

#include <algorithm>

namespace klarvis {

StartupStatus::StartupStatus(QObject* parent)
    : QObject(parent)
{
    m_minimumDisplayTimer.setSingleShot(true);
    connect(&m_minimumDisplayTimer, &QTimer::timeout, this, &StartupStatus::minimumDisplayTimedOut);
    m_saidTimer.setSingleShot(true);
    m_saidTimer.setInterval(kSaidAfterMs);
    connect(&m_saidTimer, &QTimer::timeout, this, &StartupStatus::markCopiesSaid);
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
    QVariantList list;
    for (const DataNotice& notice : m_shownNotices)
        list.append(notice.toMap());
    return list;
}

void StartupStatus::setAcknowledgedNotices(const QStringList& keys)
{
    m_acknowledged = keys;
}

void StartupStatus::addDataNotices(const QList<DataNotice>& notices)
{
    bool added = false;
    for (const DataNotice& notice : notices) {
        const bool said = std::any_of(m_saidNotices.cbegin(), m_saidNotices.cend(),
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
        if (!notice.copyKey.isEmpty() && m_saidCopies.contains(notice.copyKey))
            continue;
        // The file system stays what it is: once said is enough.
        if (notice.kind == DataNotice::Kind::UnguardedFileSystem && m_unguardedSaid)
            continue;
        if (said || read)
            continue;
        m_saidNotices.append(notice);
        m_shownNotices.append(notice);
        // As the files lay when the notice was made: a save later in the run may replace them.
        for (qsizetype i = 0; i < keys.size(); ++i)
            m_shownKeys.append({keys.at(i), notice.damageFiles.value(i), notice.wholeCounts.value(i)});
        added = true;
    }
    if (added) {
        emit dataNoticesChanged();
        scheduleCopiesSaid();
    }
}

void StartupStatus::setSaidCopies(const QStringList& keys)
{
    m_saidCopies = keys;
}

void StartupStatus::setUnguardedSaid(bool said)
{
    m_unguardedSaid = said;
}

QList<DataNotice> StartupStatus::unguardedShownUnsaid() const
{
    QList<DataNotice> shown;
    if (m_unguardedSaid)
        return shown;
    for (const DataNotice& notice : m_shownNotices) {
        if (notice.kind == DataNotice::Kind::UnguardedFileSystem)
            shown.append(notice);
    }
    return shown;
}

void StartupStatus::addKeptCopies(const QList<DataNotice>& found)
{
    const qsizetype before = m_saidCopies.size();
    m_saidCopies.removeIf([&found](const QString& key) {
        return std::none_of(found.cbegin(), found.cend(),
                            [&key](const DataNotice& copy) { return copy.copyKey == key; });
    });
    if (m_saidCopies.size() != before)
        emit saidCopiesChanged(m_saidCopies);
    addDataNotices(found);
}

void StartupStatus::windowClosing()
{
    m_windowClosing = true;
    m_saidTimer.stop();
}

void StartupStatus::scheduleCopiesSaid()
{
    if (m_ready && !m_windowClosing)
        m_saidTimer.start();
}

void StartupStatus::markCopiesSaid()
{
    // Before the window shows, or once it closes, nothing is said: a run that ends then leaves the
    // copies to the next start, which finds them where they lie.
    if (!m_ready || m_windowClosing)
        return;
    const bool unguardedShown =
        std::any_of(m_shownNotices.cbegin(), m_shownNotices.cend(),
                    [](const DataNotice& notice) { return notice.kind == DataNotice::Kind::UnguardedFileSystem; });
    if (unguardedShown && !m_unguardedSaid) {
        m_unguardedSaid = true;
        emit unguardedSaidChanged();
    }
    bool added = false;
    for (const DataNotice& notice : std::as_const(m_shownNotices)) {
        if (notice.copyKey.isEmpty() || m_saidCopies.contains(notice.copyKey))
            continue;
        m_saidCopies.append(notice.copyKey);
        added = true;
    }
    if (!added)
        return;
    if (m_saidCopies.size() > AppSettings::kMaxSaidCopies)
        m_saidCopies.remove(0, m_saidCopies.size() - AppSettings::kMaxSaidCopies);
    emit saidCopiesChanged(m_saidCopies);
}

void StartupStatus::dismissDataNotices()
{
    if (m_shownNotices.isEmpty())
        return;
    // The user closed them: read, however soon.
    m_saidTimer.stop();
    markCopiesSaid();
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
    scheduleCopiesSaid();
}

} // namespace klarvis
