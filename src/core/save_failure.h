#pragma once

#include "core/json_data_file.h"
#include "core/system_error_text.h"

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
    // Records the outcome of a write (`written`: what the failed write met, if it is known); true
    // when what is to be said changed.
    bool update(bool failing, const datafile::WriteResult& written = {})
    {
        const datafile::WriteResult kept = failing ? written : datafile::WriteResult();
        if (failing == m_failing && kept == m_written)
            return false;
        m_failing = failing;
        m_written = kept;
        return true;
    }

private:
    bool m_failing = false;
    datafile::WriteResult m_written;
};

} // namespace klarvis
