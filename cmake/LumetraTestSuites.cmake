# Run by CTest before it runs anything: lists the test program's suites and makes one CTest entry per
# suite. A suite's tests share one process, which under the sanitizers saves a process start per test.
# Set by the including file: PROGRAM, PREFIX, WORKDIR, ENVIRONMENT, TIMEOUT, TEST_TIMEOUT.
if(NOT EXISTS "${PROGRAM}")
  add_test("${PREFIX}_NOT_BUILT" "${PROGRAM}")
  return()
endif()
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  # The program cannot even list its tests: one entry that runs it, so the failure shows.
  add_test("${PREFIX}_LISTING" "${PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
# A suite is given TIMEOUT, or TEST_TIMEOUT seconds per test when that is more: a suite of several screen
# journeys, each of which waits minutes for the program on a loaded machine, needs them all.
set(suites "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot (a comment may follow); its tests follow,
  # indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
foreach(suite IN LISTS suites)
  set(test_name "${PREFIX}.${suite}")
  math(EXPR limit "${count_${suite}} * ${TEST_TIMEOUT}")
  if(limit LESS TIMEOUT)
    set(limit "${TIMEOUT}")
  endif()
  add_test("${test_name}" "${PROGRAM}" "--gtest_filter=${suite}.*")
  set_tests_properties("${test_name}" PROPERTIES
    WORKING_DIRECTORY "${WORKDIR}"
    ENVIRONMENT "${ENVIRONMENT}"
    TIMEOUT "${limit}")
endforeach()
