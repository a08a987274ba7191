# The Linux update artefact: a Debian package "klarVis-<version>-linux-x64.deb" (scripts/package.sh).
install(TARGETS klarvis RUNTIME DESTINATION bin)
include(cmake/DesktopIntegration.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klarvis)
set(CPACK_PACKAGE_VENDOR Orvantis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Telescope collimation through a camera")
set(CPACK_PACKAGE_FILE_NAME "klarVis-${PROJECT_VERSION}-linux-x64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvantis")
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
