# Run by CTest before it runs anything: lists the test program's suites and makes one CTest entry per
# suite. A suite's tests share one process, which under the sanitizers saves a process start per test.
# Set by the including file: PROGRAM, PREFIX, WORKDIR, ENVIRONMENT, TIMEOUT.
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
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot (a comment may follow).
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(test_name "${PREFIX}.${suite}")
    add_test("${test_name}" "${PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${test_name}" PROPERTIES
      WORKING_DIRECTORY "${WORKDIR}"
      ENVIRONMENT "${ENVIRONMENT}"
      TIMEOUT "${TIMEOUT}")
  endif()
endforeach()
