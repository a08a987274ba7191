# Build identity: version from the project, short revision and build time from the checkout.
execute_process(
  COMMAND git rev-parse --short=7 HEAD
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE KLARVIS_COMMIT_SHA
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET)
if(NOT KLARVIS_COMMIT_SHA)
  set(KLARVIS_COMMIT_SHA "unknown")
endif()
string(TIMESTAMP KLARVIS_BUILD_TIME "%Y-%m-%dT%H:%M:%SZ" UTC)
set(KLARVIS_VERSION ${PROJECT_VERSION})
