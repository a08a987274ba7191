#pragma once

#include <QString>

namespace klarvis {

// Whether a store's last write failed, and why (the system's words; empty when nothing is known).
// It stays until one of the store's writes succeeds, so the window keeps saying so meanwhile.
class SaveFailure
{
public:
    bool failing() const
    {
        return m_failing;
    }
    QString reason() const
    {
        return m_reason;
    }
    // Records the outcome of a write; true when what is to be said changed.
    bool update(bool failing, const QString& reason = QString())
    {
        const QString kept = failing ? reason : QString();
        if (failing == m_failing && kept == m_reason)
            return false;
        m_failing = failing;
        m_reason = kept;
        return true;
    }

private:
    bool m_failing = false;
    QString m_reason;
};

} // namespace klarvis
