# The time limits of the tests, and the tests run one function or data row at a time.
#
# Each limit is there to catch a hang, and follows what the test needs: ten times its measured time
# (tests/limits/times.txt, at least a minute), or, for a test not measured yet, the seconds it is
# registered with. It grows by the factor of the run: the build's (a sanitizer build,
# scripts/test-sanitize.sh, runs every test several times slower) times the caller's, where the
# caller of ctest gives one in KLARVIS_TEST_TIMEOUT_FACTOR (scripts/test.sh gives one from the
# cores and the load it finds), the two together no more than KLARVIS_TEST_FACTOR_CAP. Whatever
# the factor, a test of the everyday set gets no more than KLARVIS_EVERYDAY_TEST_CEILING and a long
# test no more than the seconds it is registered with, each times the build's factor only: so a
# hang is named within minutes on any machine. A test's own waits (test::scaledMs) and Qt Test's
# limit of one function grow with the same factor; tests/run_isolated.sh hands both to the test. As
# CTest fixes a test's properties when it reads the build's test files, the limits of the run are
# set by a script that ctest reads after every test is defined (tests/limits/CMakeLists.txt,
# at_test_time.cmake).
#
# The everyday set (every test without the label `long`) holds each test to the everyday limit:
# a test that may run longer carries the label and runs only with scripts/test-long.sh. A test
# without a limit, or one above the everyday limit without the label, fails the configuration.

set(KLARVIS_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Factor on every test's time limit (a caller's KLARVIS_TEST_TIMEOUT_FACTOR wins)")
if(NOT KLARVIS_TEST_TIMEOUT_FACTOR MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "KLARVIS_TEST_TIMEOUT_FACTOR must be a positive whole number, not '${KLARVIS_TEST_TIMEOUT_FACTOR}'")
endif()
set(KLARVIS_EVERYDAY_TEST_LIMIT 300 CACHE INTERNAL "Seconds a test of the everyday set may be registered with")
set(KLARVIS_EVERYDAY_TEST_CEILING 480 CACHE INTERNAL "The most seconds a test of the everyday set gets, before the build's factor")
set(KLARVIS_TEST_FACTOR_CAP 10 CACHE INTERNAL "The most the build's and the caller's factor together reach")
set(KLARVIS_TEST_TIMES ${CMAKE_CURRENT_LIST_DIR}/times.txt CACHE FILEPATH "What each test took (scripts/test-times.py --record)")
# The tests folder, for the functions below whatever file calls them.
set(KLARVIS_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/.. CACHE INTERNAL "The tests folder")

# Qt Test's limit of one function: 300 s unless a test holds one function longer (a third
# argument, in seconds).
function(klarvis_test_timeout test seconds)
  set(function_seconds 300)
  if(ARGC GREATER 2)
    set(function_seconds ${ARGV2})
  endif()
  math(EXPR limit "${seconds} * ${KLARVIS_TEST_TIMEOUT_FACTOR}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
  # A second call for the same test replaces what the first set.
  get_test_property(${test} ENVIRONMENT environment)
  if(NOT environment)
    set(environment "")
  endif()
  list(FILTER environment EXCLUDE REGEX "^KLARVIS_TEST_(CONFIGURED_FACTOR|FUNCTION_SECONDS|FACTOR_CAP)=")
  list(APPEND environment KLARVIS_TEST_CONFIGURED_FACTOR=${KLARVIS_TEST_TIMEOUT_FACTOR}
    KLARVIS_TEST_FUNCTION_SECONDS=${function_seconds} KLARVIS_TEST_FACTOR_CAP=${KLARVIS_TEST_FACTOR_CAP})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
  get_property(limits GLOBAL PROPERTY KLARVIS_TEST_LIMITS)
  string(REGEX REPLACE "[][+*.?^$()|\\\\]" "\\\\\\0" pattern "${test}")
  list(FILTER limits EXCLUDE REGEX "^${pattern}[|]")
  list(APPEND limits "${test}|${seconds}")
  set_property(GLOBAL PROPERTY KLARVIS_TEST_LIMITS "${limits}")
endfunction()

# The Qt Test program `target` as one CTest test per function, and per data row where a function
# has rows, each with the limit `seconds`: a program whose functions each start real processes
# runs one at a time, so each stays far inside its limit on a busy machine. Which functions and
# rows there are, the built program says itself (-datatags) when ctest reads the tests: no slot
# Qt Test would run is left out, however it is written.
function(klarvis_add_tests_per_function target seconds)
  set_property(GLOBAL APPEND PROPERTY KLARVIS_TESTS_PER_FUNCTION "${target}|${seconds}")
endfunction()

# The Qt Quick Test file `file`, run by the program `runner`, as one CTest test per function and
# screen ("800x600", one of `ARGN`), each with the limit `seconds`: `<prefix>_<screen>_<function>`.
# Which functions there are, the file says when ctest reads the tests (what Qt Quick Test runs: a
# function of the TestCase whose name begins with test_ or benchmark_ and does not end with _data),
# so a function added to it runs with no further edit, built or not. Register such a file before
# klarvis_add_qml_tests(), which then leaves it to this.
function(klarvis_add_qml_tests_per_function prefix runner file seconds)
  if(seconds GREATER KLARVIS_EVERYDAY_TEST_LIMIT)
    message(FATAL_ERROR "the tests of ${file} may run ${seconds} s each, longer than the everyday limit "
      "of ${KLARVIS_EVERYDAY_TEST_LIMIT} s")
  endif()
  string(REPLACE ";" "," screens "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY KLARVIS_QML_TESTS_PER_FUNCTION "${prefix}|${runner}|${file}|${seconds}|${screens}||")
  set_property(GLOBAL APPEND PROPERTY KLARVIS_QML_FILES_PER_FUNCTION "${file}")
endfunction()

# Every tst_*.qml in `folder` and the folders below it, at any depth, run whole by the program
# `runner` as the CTest test klarvis_qml_<folders>_tst_<name>, with the limit `seconds`: but those
# registered one function at a time.
function(klarvis_add_qml_tests runner folder seconds)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/tst_*.qml)
  get_property(per_function GLOBAL PROPERTY KLARVIS_QML_FILES_PER_FUNCTION)
  foreach(file IN LISTS files)
    if(file IN_LIST per_function)
      continue()
    endif()
    file(RELATIVE_PATH relative ${folder} ${file})
    get_filename_component(folders ${relative} DIRECTORY)
    get_filename_component(name ${file} NAME_WE)
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" folders "${folders}")
    if(folders STREQUAL "")
      set(test klarvis_qml_${name})
    else()
      set(test klarvis_qml_${folders}_${name})
    endif()
    add_test(NAME ${test} COMMAND ${KLARVIS_TESTS_DIR}/run_isolated.sh $<TARGET_FILE:${runner}> -input ${file})
    klarvis_test_timeout(${test} ${seconds})
  endforeach()
endfunction()

# The Qt Quick Test files `ARGN`, each run by the program `runner` under the script engine's
# collector at every allocation (QV4_MM_AGGRESSIVE_GC), as long tests with the limit `seconds`
# (their functions too): a value that the compiled QML leaves unguarded meets a collection there
# at once, where a user meets it only at an unlucky moment. A file before PER_FUNCTION runs whole,
# as klarvis_qml_collector_<folders below `folder`>_tst_<name>; one after it, too slow whole under
# the collector, one function at a time, as that name with _<function> (the file's functions as
# klarvis_add_qml_tests_per_function reads them), on the screen SCREEN ("800x600", with the name
# _<screen>_<function>) where one is given. Either way the file's everyday test stays as it is.
function(klarvis_add_qml_tests_under_collector runner folder seconds)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "SCREEN" "PER_FUNCTION")
  set(per_function "")
  foreach(entry IN LISTS arg_PER_FUNCTION)
    string(REGEX REPLACE "=.*$" "" path "${entry}")
    list(APPEND per_function ${path})
  endforeach()
  foreach(entry IN LISTS arg_UNPARSED_ARGUMENTS arg_PER_FUNCTION)
    # "<file>=<function>,<function>:<data tag>" chooses those functions of the file, of the
    # second only that row (a tag without "|", ";", "=", or a comma before "test_").
    set(chosen "")
    if(entry MATCHES "^([^=]*)=(.*)$")
      set(file ${CMAKE_MATCH_1})
      set(chosen ${CMAKE_MATCH_2})
    else()
      set(file ${entry})
    endif()
    file(RELATIVE_PATH relative ${folder} ${file})
    get_filename_component(folders ${relative} DIRECTORY)
    get_filename_component(name ${file} NAME_WE)
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" folders "${folders}")
    if(folders STREQUAL "")
      set(test klarvis_qml_collector_${name})
    else()
      set(test klarvis_qml_collector_${folders}_${name})
    endif()
    if(file IN_LIST per_function)
      # Defined when ctest reads the tests (tests/limits/at_test_time.cmake), each a long one.
      set_property(GLOBAL APPEND PROPERTY KLARVIS_QML_TESTS_PER_FUNCTION
        "${test}|${runner}|${file}|${seconds}|${arg_SCREEN}|collector|${chosen}")
      continue()
    endif()
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E env QV4_MM_AGGRESSIVE_GC=1
      ${KLARVIS_TESTS_DIR}/run_isolated.sh $<TARGET_FILE:${runner}> -input ${file})
    klarvis_test_timeout(${test} ${seconds} ${seconds})
    set_property(TEST ${test} APPEND PROPERTY LABELS long)
  endforeach()
endfunction()

# Every tst_*.sh in `folder` and the folders below it, at any depth, as the CTest test named after
# its file without "tst_" ("tst_package.sh" is `package`), with the limit `seconds`: run by bash
# through run_isolated.sh with the build folder as its one argument, and skipped where it exits 77
# (a script that has nothing to check in this build says so and exits 77). A script added there
# is a test after the next build, with no further edit. Where files of one name lie in several
# folders, each such test is named with its folders below `folder` in front
# ("packaging/tst_package.sh" is `packaging_package`): the others keep their names.
function(klarvis_add_script_tests folder seconds)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/tst_*.sh)
  set(names "")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    string(REGEX REPLACE "^tst_" "" name "${name}")
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" name "${name}")
    list(APPEND names ${name})
  endforeach()
  set(seen "")
  set(shared "")
  foreach(name IN LISTS names)
    if(name IN_LIST seen)
      list(APPEND shared ${name})
    endif()
    list(APPEND seen ${name})
  endforeach()
  set(given "")
  foreach(file IN LISTS files)
    list(POP_FRONT names name)
    if(name IN_LIST shared)
      file(RELATIVE_PATH relative ${folder} ${file})
      get_filename_component(folders ${relative} DIRECTORY)
      string(REGEX REPLACE "[^A-Za-z0-9_]" "_" folders "${folders}")
      if(NOT folders STREQUAL "")
        set(name ${folders}_${name})
      endif()
    endif()
    if(name IN_LIST given)
      message(FATAL_ERROR "${file} would be the test ${name} a second time: rename the file or its folder")
    endif()
    list(APPEND given ${name})
    add_test(NAME ${name} COMMAND ${KLARVIS_TESTS_DIR}/run_isolated.sh bash ${file} ${CMAKE_BINARY_DIR})
    klarvis_test_timeout(${name} ${seconds})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

# At the end of a folder that defines tests: each has a limit, and one without the label `long`
# stays within the everyday limit.
function(klarvis_check_test_limits)
  get_property(tests DIRECTORY PROPERTY TESTS)
  get_property(limits GLOBAL PROPERTY KLARVIS_TEST_LIMITS)
  foreach(test IN LISTS tests)
    set(seconds "")
    foreach(entry IN LISTS limits)
      if(entry MATCHES "^(.*)[|]([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL test)
        set(seconds ${CMAKE_MATCH_2})
      endif()
    endforeach()
    if(seconds STREQUAL "")
      message(FATAL_ERROR "test ${test} has no time limit: give it one with klarvis_test_timeout()")
    endif()
    get_test_property(${test} LABELS labels)
    # The long ones, whose limit stops at their own seconds rather than the everyday ceiling.
    if("long" IN_LIST labels)
      set_property(GLOBAL APPEND PROPERTY KLARVIS_LONG_TESTS "${test}")
    endif()
    if(seconds GREATER KLARVIS_EVERYDAY_TEST_LIMIT AND NOT "long" IN_LIST labels)
      message(FATAL_ERROR "test ${test} may run ${seconds} s, longer than the everyday limit of "
        "${KLARVIS_EVERYDAY_TEST_LIMIT} s: give it the label `long` (scripts/test-long.sh runs it), "
        "or split it so that it stays within")
    endif()
  endforeach()
endfunction()
