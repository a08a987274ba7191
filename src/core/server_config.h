#pragma once

#include <QString>

namespace klarvis {

struct ServerConfigData
{
    QString apiBaseUrl;
    QString downloadsBaseUrl;
    QString productCode;
    bool loadedFromFile = false;
};

// Endpoints of the support and update service: built in, overridable by "server.json" in the
// data folder (for a test server). Read once at start-up; never written.
class ServerConfig
{
public:
    static ServerConfigData builtIn();
    static ServerConfigData load();
    static ServerConfigData loadFrom(const QString& path);
    static QString configPath();
};

} // namespace klarvis
