# Writes the build identity source (cmake/build_identity.cpp.in) for the checkout as it is now.
# Run by the build at every build (cmake -P), so the revision follows a pull, a switch of branch or
# a new commit without a reconfigure. The file is rewritten only when the revision, the version or
# the template changed, with the time of that build; otherwise it stays untouched and nothing is
# recompiled.
#   cmake -DSOURCE_DIR=... -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -P BuildIdentity.cmake
execute_process(
  COMMAND git rev-parse --short=7 HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE KLARVIS_COMMIT_SHA
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE git_said
  ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT KLARVIS_COMMIT_SHA)
  # Said at every build: such a program names no commit in About and in its crash reports.
  message(WARNING "git kann den Checkout ${SOURCE_DIR} nicht lesen: das Programm nennt den Commit "
                  "\"unknown\". git sagt: ${git_said}")
  set(KLARVIS_COMMIT_SHA "unknown")
endif()
set(KLARVIS_VERSION ${VERSION})

if(EXISTS ${OUTPUT} AND NOT ${TEMPLATE} IS_NEWER_THAN ${OUTPUT})
  file(READ ${OUTPUT} current)
  string(FIND "${current}" "commitSha = \"${KLARVIS_COMMIT_SHA}\";" sha_at)
  string(FIND "${current}" "version = \"${KLARVIS_VERSION}\";" version_at)
  if(sha_at GREATER_EQUAL 0 AND version_at GREATER_EQUAL 0)
    return()
  endif()
endif()

string(TIMESTAMP KLARVIS_BUILD_TIME "%Y-%m-%dT%H:%M:%SZ" UTC)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
