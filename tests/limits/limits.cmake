# The time limits of the tests, and the tests run one function or data row at a time.
#
# Each limit is there to catch a hang. It grows by a factor: the build's (a sanitizer build,
# scripts/test-sanitize.sh, runs every test several times slower) or, where the caller of ctest
# gives one in KLARVIS_TEST_TIMEOUT_FACTOR, the caller's (scripts/test.sh gives one from the cores
# and the load it finds). A test's own waits (test::scaledMs) and Qt Test's limit of one function
# grow with it; tests/run_isolated.sh hands both to the test. As CTest fixes a test's properties
# when it reads the build's test files, the limits of the caller's factor are set by a script that
# ctest reads after every test is defined (tests/limits/CMakeLists.txt, at_test_time.cmake).
#
# The everyday set (every test without the label `long`) holds each test to the everyday limit:
# a test that may run longer carries the label and runs only with scripts/test-long.sh. A test
# without a limit, or one above the everyday limit without the label, fails the configuration.

set(KLARVIS_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Factor on every test's time limit (a caller's KLARVIS_TEST_TIMEOUT_FACTOR wins)")
if(NOT KLARVIS_TEST_TIMEOUT_FACTOR MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "KLARVIS_TEST_TIMEOUT_FACTOR must be a positive whole number, not '${KLARVIS_TEST_TIMEOUT_FACTOR}'")
endif()
set(KLARVIS_EVERYDAY_TEST_LIMIT 300 CACHE INTERNAL "Seconds a test of the everyday set may take, before the factor")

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
  list(FILTER environment EXCLUDE REGEX "^KLARVIS_TEST_(CONFIGURED_FACTOR|FUNCTION_SECONDS)=")
  list(APPEND environment KLARVIS_TEST_CONFIGURED_FACTOR=${KLARVIS_TEST_TIMEOUT_FACTOR}
    KLARVIS_TEST_FUNCTION_SECONDS=${function_seconds})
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
    if(seconds GREATER KLARVIS_EVERYDAY_TEST_LIMIT AND NOT "long" IN_LIST labels)
      message(FATAL_ERROR "test ${test} may run ${seconds} s, longer than the everyday limit of "
        "${KLARVIS_EVERYDAY_TEST_LIMIT} s: give it the label `long` (scripts/test-long.sh runs it), "
        "or split it so that it stays within")
    endif()
  endforeach()
endfunction()
