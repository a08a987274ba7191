# Read by ctest after every test of the build is defined (tests/limits/CMakeLists.txt writes what
# it needs): sets each test's limit by the factor of this run, and defines the tests of the
# programs run one function or data row at a time, as the built programs list them.

# ctest reads its files under the oldest policies.
cmake_policy(VERSION 3.25)

set(factor ${klarvis_configured_factor})
set(given "$ENV{KLARVIS_TEST_TIMEOUT_FACTOR}")
if(NOT given STREQUAL "")
  # tests/run_isolated.sh holds the same rule, so the limit and the test's own waits agree.
  if(given MATCHES "^[1-9][0-9]*$")
    set(factor ${given})
  else()
    message(WARNING "KLARVIS_TEST_TIMEOUT_FACTOR=${given} is no positive whole number: the limits grow by the build's ${factor}")
  endif()
endif()

foreach(entry IN LISTS klarvis_test_limits)
  if(entry MATCHES "^(.*)[|]([0-9]+)$")
    math(EXPR limit "${CMAKE_MATCH_2} * ${factor}")
    set_tests_properties("${CMAKE_MATCH_1}" PROPERTIES TIMEOUT ${limit})
  endif()
endforeach()

# A test of one function or data row of `binary`.
function(klarvis_function_test name binary seconds argument)
  math(EXPR limit "${seconds} * ${factor}")
  # In the program's folder, as CTest runs the other tests of that folder.
  get_filename_component(folder "${binary}" DIRECTORY)
  add_test("${name}" "${klarvis_isolate}" "${binary}" "${argument}")
  set_tests_properties("${name}" PROPERTIES TIMEOUT ${limit} WORKING_DIRECTORY "${folder}"
    ENVIRONMENT "KLARVIS_TEST_CONFIGURED_FACTOR=${klarvis_configured_factor};KLARVIS_TEST_FUNCTION_SECONDS=${seconds}")
endfunction()

# A test that fails and says why, in place of the tests of a program that could not be listed.
function(klarvis_failing_test name text)
  add_test("${name}" sh -c "printf '%s\\n' \"$1\" >&2; exit 1" sh "${text}")
endfunction()

foreach(entry IN LISTS klarvis_tests_per_function)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 binary)
  list(GET entry 2 seconds)
  if(NOT EXISTS "${binary}")
    klarvis_failing_test("${name}_NOT_BUILT" "${binary} is not built")
    continue()
  endif()
  # Listed again only when the program is newer than its list.
  set(listed "${binary}.datatags")
  if(NOT EXISTS "${listed}" OR "${binary}" IS_NEWER_THAN "${listed}")
    # Only the list: a sanitizer build's leak check belongs to the test's own run.
    set(asan "$ENV{ASAN_OPTIONS}")
    set(ENV{ASAN_OPTIONS} "${asan}:detect_leaks=0")
    math(EXPR listing_limit "120 * ${factor}")
    execute_process(COMMAND "${klarvis_isolate}" "${binary}" -datatags
      OUTPUT_VARIABLE tags ERROR_VARIABLE said RESULT_VARIABLE status TIMEOUT ${listing_limit})
    set(ENV{ASAN_OPTIONS} "${asan}")
    if(NOT status EQUAL 0)
      file(REMOVE "${listed}")
      klarvis_failing_test("${name}_NOT_LISTED" "${binary} -datatags ended with ${status}: ${said}")
      continue()
    endif()
    # Whole or not at all, for another ctest reading it meanwhile.
    string(RANDOM LENGTH 8 part)
    file(WRITE "${listed}.${part}" "${tags}")
    file(RENAME "${listed}.${part}" "${listed}")
  endif()
  file(STRINGS "${listed}" lines)
  set(functions "")
  set(rows "")
  set(whole "")
  set(unreadable "")
  # "<class> <function>" or "<class> <function> <data tag>", one a line.
  foreach(line IN LISTS lines)
    if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]* ([A-Za-z_][A-Za-z0-9_]*)( (.*))?$")
      set(function ${CMAKE_MATCH_1})
      set(tag "${CMAKE_MATCH_3}")
      list(APPEND functions ${function})
      # A tag that a test name or a CMake list cannot carry whole: that function runs whole.
      if(tag STREQUAL "")
      elseif(NOT tag MATCHES "^[ -~]+$" OR tag MATCHES "[][;\\\\]")
        list(APPEND whole ${function})
      else()
        list(APPEND rows "${function}:${tag}")
      endif()
    else()
      list(APPEND unreadable "${line}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES functions)
  if(unreadable OR NOT functions)
    klarvis_failing_test("${name}_NOT_LISTED" "${binary} -datatags listed no functions or unreadable lines: ${unreadable}")
    continue()
  endif()
  foreach(function IN LISTS functions)
    if(function IN_LIST whole OR NOT rows MATCHES "(^|;)${function}:")
      klarvis_function_test("${name}_${function}" "${binary}" ${seconds} "${function}")
    endif()
  endforeach()
  foreach(row IN LISTS rows)
    if(row MATCHES "^([^:]*):" AND NOT CMAKE_MATCH_1 IN_LIST whole)
      klarvis_function_test("${name}_${row}" "${binary}" ${seconds} "${row}")
    endif()
  endforeach()
endforeach()
