# Build identity: version from the project, short revision and build time from the checkout.
# klarvis_add_build_identity(<target>) gives <target> the generated source, which a step of every
# build brings up to the checkout (cmake/BuildIdentity.cmake); Ninja recompiles it only when that
# step rewrote it.
set(KLARVIS_VERSION ${PROJECT_VERSION})
set(klarvis_build_identity_script ${CMAKE_CURRENT_LIST_DIR}/BuildIdentity.cmake)
set(klarvis_build_identity_template ${CMAKE_CURRENT_LIST_DIR}/build_identity.cpp.in)

function(klarvis_add_build_identity target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/build_identity.cpp)
  set(command ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTEMPLATE=${klarvis_build_identity_template}
    -DOUTPUT=${output} -DVERSION=${KLARVIS_VERSION} -P ${klarvis_build_identity_script})
  # Once now, so the configured tree is whole before its first build.
  execute_process(COMMAND ${command} COMMAND_ERROR_IS_FATAL ANY)
  add_custom_target(${target}_build_identity COMMAND ${command} BYPRODUCTS ${output} VERBATIM)
  add_dependencies(${target} ${target}_build_identity)
  target_sources(${target} PRIVATE ${output})
endfunction()
