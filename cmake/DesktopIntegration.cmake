# What a Linux desktop needs to list, show and group the application, all under one id (the one
# the program names itself with, src/app/desktop_identity.h): the desktop entry, the icon in the
# hicolor theme (the SVG and sizes rendered from it) and the AppStream metainfo.
set(KLARVIS_DESKTOP_ID de.orvantis.klarvis)
set(klarvis_desktop_sources ${CMAKE_SOURCE_DIR}/packaging/linux)
set(klarvis_icon_svg ${CMAKE_SOURCE_DIR}/resources/app_icon.svg)

install(FILES ${klarvis_desktop_sources}/${KLARVIS_DESKTOP_ID}.desktop DESTINATION share/applications)

klarvis_add_dated_file(${klarvis_desktop_sources}/${KLARVIS_DESKTOP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${KLARVIS_DESKTOP_ID}.metainfo.xml)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${KLARVIS_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)

install(FILES ${klarvis_icon_svg} DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${KLARVIS_DESKTOP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(klarvis_icon_pngs "")
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/desktop/icons/${size}/${KLARVIS_DESKTOP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/icons/${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${klarvis_icon_svg}
    DEPENDS ${klarvis_icon_svg}
    VERBATIM)
  list(APPEND klarvis_icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(klarvis_desktop_icons ALL DEPENDS ${klarvis_icon_pngs})
