# What two builds of one commit need to give the same program (scripts/package.sh promises the
# same package; scripts/check-reproducible.sh builds it twice and compares).
#
# Qt's tools write some of their output in the order of a hash table, which follows a seed drawn
# afresh at each run (the shader tool its variants): every custom command of the build runs with
# one fixed seed. Only the build's own tool runs see it, never the program.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env QT_HASH_SEED=0")

# The package build (scripts/package.sh) names no folder of the machine it was built on: __FILE__
# (in OpenCV's and OpenSSL's checks, say) and the debug information name the source folder "." and
# the build folder "build". A developer's build keeps the real paths, which the debugger follows.
option(KLARVIS_REPRODUCIBLE "Leave the build's folders out of the program (package builds)" OFF)
if(KLARVIS_REPRODUCIBLE)
  # The last map that matches a path wins, and the build folder may lie in the source folder.
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
endif()
