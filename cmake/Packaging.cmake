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
# The runtime pieces a user needs beside the program itself (see scripts/install-deps.sh).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6core6, libqt6gui6, libqt6network6, libqt6qml6, libqt6quick6, libqt6quickcontrols2-6, libqt6multimedia6, libqt6svg6, libssl3, libopencv-core406, libopencv-imgproc406, libopencv-features2d406, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qt5compat-graphicaleffects, qml6-module-qt-labs-folderlistmodel, qml6-module-qtmultimedia, qml6-module-qtcore, qt6-qpa-plugins, qt6-image-formats-plugins, gstreamer1.0-plugins-good, fonts-dejavu-core, xdg-utils")

include(CPack)
