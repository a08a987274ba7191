#pragma once

#include <QUrl>

namespace klarvis {

// The whole run of the program: single-instance guard, start-up, event loop, tear-down.
// Returns the process exit code. `mainUrl` is the root window to load.
int runApplication(int argc, char** argv, const QUrl& mainUrl);

QUrl defaultMainUrl();

} // namespace klarvis
