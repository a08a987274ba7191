# Writes one file of the package whose text carries the release date (the changelog's entry, the
# manual page, the metainfo's release) from its template. The date is SOURCE_DATE_EPOCH when set,
# else the checkout's last commit, and only where git cannot read one the time of the build, with
# a warning (that package's dates are not its commit's): two builds of one commit give the same
# bytes. Run by the build at every build (cmake -P), so the date
# follows a new commit without a reconfigure; the file is rewritten only when its text changed.
#   cmake -DSOURCE_DIR=... -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -DMAINTAINER=... -P ReleaseDate.cmake
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_result
    ERROR_VARIABLE git_said
    ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT git_result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    message(WARNING "git kann den Checkout ${SOURCE_DIR} nicht lesen: ${OUTPUT} trägt das Datum von "
                    "heute, nicht das des Commits. git sagt: ${git_said}")
    string(TIMESTAMP epoch "%s" UTC)
  endif()
endif()

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH where it is set: the one way CMake formats a given time.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP KLARVIS_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP KLARVIS_RELEASE_DATE "%Y-%m-%d" UTC)
set(PROJECT_VERSION ${VERSION})
set(KLARVIS_MAINTAINER ${MAINTAINER})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
