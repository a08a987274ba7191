# The Linux update artefact: a Debian package "klarVis-<version>-linux-x64.deb" (scripts/package.sh).
install(TARGETS klarvis RUNTIME DESTINATION bin)
# Stripped as Debian's dh_strip does: the symbols, and the compiler's notes, which nothing reads.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:klarvis>\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
set(KLARVIS_MAINTAINER "Orvantis <support@orvantis.de>")

# Files whose text carries the release date: written from their templates at every build
# (cmake/ReleaseDate.cmake), so the date is the commit's and follows a new commit.
set(klarvis_dated_commands "")
set(klarvis_dated_outputs "")
macro(klarvis_add_dated_file template output)
  set(klarvis_dated_command ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTEMPLATE=${template}
    -DOUTPUT=${output} -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${KLARVIS_MAINTAINER}
    -P ${CMAKE_SOURCE_DIR}/cmake/ReleaseDate.cmake)
  # Once now, so the configured tree is whole before its first build.
  execute_process(COMMAND ${klarvis_dated_command} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND klarvis_dated_commands COMMAND ${klarvis_dated_command})
  list(APPEND klarvis_dated_outputs ${output})
endmacro()

include(cmake/DesktopIntegration.cmake)

# What Debian's policy asks of every package (lintian checks it, scripts/check-package.sh): the
# copyright, a changelog and the manual page, compressed as Debian ships them, in
# /usr/share/doc/klarvis and /usr/share/man; a maintainer with an address; a description beyond
# its summary line; a program stripped of its debugging symbols.
set(klarvis_debian_sources ${CMAKE_SOURCE_DIR}/packaging/debian)
set(klarvis_debian_build ${CMAKE_BINARY_DIR}/debian)
klarvis_add_dated_file(${klarvis_debian_sources}/changelog.in ${klarvis_debian_build}/changelog)
klarvis_add_dated_file(${klarvis_debian_sources}/klarvis.1.in ${klarvis_debian_build}/klarvis.1)
add_custom_target(klarvis_dated_files ALL ${klarvis_dated_commands} BYPRODUCTS ${klarvis_dated_outputs}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/ReleaseDate.cmake VERBATIM)
set(klarvis_debian_docs "")
foreach(file changelog klarvis.1)
  # -n leaves the name and time out, so the same text gives the same bytes.
  add_custom_command(OUTPUT ${klarvis_debian_build}/${file}.gz
    COMMAND gzip -9 -n -k -f ${klarvis_debian_build}/${file}
    DEPENDS ${klarvis_debian_build}/${file}
    VERBATIM)
  list(APPEND klarvis_debian_docs ${klarvis_debian_build}/${file}.gz)
endforeach()
add_custom_target(klarvis_debian_docs ALL DEPENDS ${klarvis_debian_docs})
add_dependencies(klarvis_debian_docs klarvis_dated_files)
install(FILES ${klarvis_debian_sources}/copyright ${klarvis_debian_build}/changelog.gz DESTINATION share/doc/klarvis)
install(FILES ${klarvis_debian_build}/klarvis.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klarvis)
set(CPACK_PACKAGE_VENDOR Orvantis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Telescope collimation through a camera")
# The lines below the summary (CPack puts that first), each within Debian's 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "klarVis shows the live picture of a camera at the telescope's focuser and
draws adjustable circles and a crosshair over it, centred on a calibrated point
of the sensor, so the mirrors can be aligned against them. It calibrates that
point by turning the camera through several positions, and offers tap-to-focus,
focus presets, a profile per telescope and screenshots of the live view.")
set(CPACK_PACKAGE_FILE_NAME "klarVis-${PROJECT_VERSION}-linux-x64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KLARVIS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Depends: the libraries the program links come from dpkg-shlibdeps; what it loads at run time
# (QML modules, Qt and GStreamer plugins with the X11 and Wayland platforms, Qt's own translations,
# fonts, the URL opener, the certificates the service's TLS is checked against) cannot be seen there
# and is listed here. Each QML import of src/qml must be covered (scripts/check-package.sh
# checks it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qtcore, qt6-qpa-plugins, qt6-wayland, qt6-image-formats-plugins, qt6-translations-l10n, gstreamer1.0-plugins-good, fonts-dejavu-core, xdg-utils, ca-certificates")

include(CPack)
