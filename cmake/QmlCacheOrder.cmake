# The QML module's compiled C++ is the same at every run of Qt's QML compiler: the program the
# suite tests is the program the package ships, and two builds of one commit give the same bytes
# (scripts/check-reproducible.sh). Qt 6.4's compiler declares each function's registers in an
# order that follows the addresses of its own objects; klarvis_qmlcache_order (qmlcache_order.cpp)
# sorts them within the compiler's own build step, so no file of another order is ever compiled.
add_executable(klarvis_qmlcache_order ${CMAKE_CURRENT_LIST_DIR}/qmlcache_order.cpp)
set_target_properties(klarvis_qmlcache_order PROPERTIES AUTOMOC OFF)

# klarvis_order_qmlcache(<QML module target>), after qt_add_qml_module in the same folder.
function(klarvis_order_qmlcache target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/${target}_.*_(qml|js|mjs)\\.cpp$")
  if(NOT sources)
    message(FATAL_ERROR "klarvis_order_qmlcache: no compiled QML of ${target} found")
  endif()
  foreach(compiled IN LISTS sources)
    add_custom_command(OUTPUT ${compiled} APPEND
      COMMAND klarvis_qmlcache_order ${compiled}
      DEPENDS klarvis_qmlcache_order)
  endforeach()
endfunction()
