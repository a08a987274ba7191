#pragma once

#include "app/server_config.h"

#include <QObject>

namespace klarvis {

// Fetches and verifies the installer that the update service offers. GUI thread.
class UpdateDownloader : public QObject
{
    Q_OBJECT

public:
    explicit UpdateDownloader(const ServerConfigData& config, QObject* parent = nullptr);

private:
    ServerConfigData m_config;
};

} // namespace klarvis
