#pragma once

namespace klarvis::buildIdentity {

// Version of the project, short revision of the checkout and UTC build time. Written into a
// source of their own in the build folder, so a reconfigure recompiles that file alone.
extern const char* const version;
extern const char* const commitSha;
extern const char* const buildTime;

} // namespace klarvis::buildIdentity
