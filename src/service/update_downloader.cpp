#include "service/update_downloader.h"

namespace klarvis {

UpdateDownloader::UpdateDownloader(const ServerConfigData& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
}

} // namespace klarvis
