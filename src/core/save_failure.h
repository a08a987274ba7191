#pragma once

#include "core/json_data_file.h"
#include "core/system_error_text.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace klarvis {

// Whether a store's last write failed, and why. It stays until one of the store's writes
// succeeds, so the window keeps saying so meanwhile; the reason is worded when it is read, in the
// interface's language of that moment.
class SaveFailure
{
public:
    bool failing() const
    {
        return m_failing;
    }
    // Empty when nothing is known.
    QString reason() const
    {
        return m_failing ? writeFailureText(m_written) : QString();
    }
    // The folder the failed write could not write into, so that the user knows where to look;
    // empty when nothing is known.
    QString folder() const
    {
        if (!m_failing)
            return QString();
        if (m_written.status == datafile::WriteStatus::FolderFailed && !m_written.error.isEmpty())
            return QDir::toNativeSeparators(m_written.error);
        return m_file.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(m_file).absolutePath());
    }
    // Records the outcome of a write of `file` (`written`: what the failed write met, if it is
    // known); true when what is to be said changed.
    bool update(bool failing, const datafile::WriteResult& written = {}, const QString& file = {})
    {
        const datafile::WriteResult kept = failing ? written : datafile::WriteResult();
        const QString keptFile = failing ? file : QString();
        if (failing == m_failing && kept == m_written && keptFile == m_file)
            return false;
        m_failing = failing;
        m_written = kept;
        m_file = keptFile;
        return true;
    }

private:
    bool m_failing = false;
    datafile::WriteResult m_written;
    QString m_file;
};

} // namespace klarvis
