include(LumetraResources)
include(LumetraDialogs)
include(LumetraMenus)
include(LumetraBitmaps)
include(LumetraLayers)
include(LumetraFuzz)
include(LumetraControls)

set(LUMETRA_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LumetraTestSuites.cmake)

set(LUMETRA_TEMPLATES_DIR ${CMAKE_CURRENT_LIST_DIR}/templates)

# Sources are compiled in batches: they repeat the same heavy headers and templates, so a batch costs
# little more than one of them. LUMETRA_UNITY=OFF compiles each source alone (quicker after a small edit).
option(LUMETRA_UNITY "Compile sources in batches" ON)
set(LUMETRA_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one unit")

# lumetra_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program; every test suite becomes its own CTest entry.
function(lumetra_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # What the program's tests expect of the environment, set by the program itself.
  set(LUMETRA_TEST_NAME ${name})
  set(LUMETRA_TEST_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(LUMETRA_TEST_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR})
  set(environment_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp)
  configure_file(${LUMETRA_TEMPLATES_DIR}/TestEnvironment.cpp.in ${environment_source} @ONLY)
  add_executable(${name} ${ARG_SOURCES} ${environment_source})
  set_source_files_properties(${environment_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # testing_data_folder_guard: the tests never reach the person's data folders (testing/support).
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testing_data_folder_guard GTest::gtest GTest::gmock GTest::gtest_main
                                        Threads::Threads)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${LUMETRA_UNITY} UNITY_BUILD_BATCH_SIZE ${LUMETRA_UNITY_BATCH})
  # The resource libraries are loaded by name from the program's folder, so they must be built first.
  foreach(resource_library Vocabrix ZeltLumetra)
    if(TARGET ${resource_library})
      add_dependencies(${name} ${resource_library})
    endif()
  endforeach()
  # One CTest entry per test suite, found when CTest starts (cmake/LumetraTestSuites.cmake). A suite of the
  # program's screen journeys takes minutes on a loaded machine of two cores: 15 are allowed, or 6 per test
  # where that is more.
  set(environment "QT_QPA_PLATFORM=offscreen;LUMETRA_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};LUMETRA_TEST_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(PROGRAM \"$<TARGET_FILE:${name}>\")
set(PREFIX \"${name}\")
set(WORKDIR \"${CMAKE_CURRENT_BINARY_DIR}\")
set(ENVIRONMENT \"${environment}\")
set(TIMEOUT 900)
set(TEST_TIMEOUT 360)
include(\"${LUMETRA_TEST_SUITES_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# lumetra_application_test_program(<target>)
# A test program that links the application: it enters the application's classes before its tests, as the
# program does, and a test compares what it can create by name with what lumetra can.
function(lumetra_application_test_program target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app/shell/tests/classes/ApplicationClassesTest.cpp)
  target_link_libraries(${target} PRIVATE testing_support)
  target_compile_definitions(${target} PRIVATE LUMETRA_PROGRAM="$<TARGET_FILE:lumetra>")
  add_dependencies(${target} lumetra)
endfunction()

# lumetra_document_test_program(<target>)
# A test program that links the document's library and nothing of the application above it: it enters the
# document's classes before its tests, and a test compares what it can create by name with the document's
# classes and with what lumetra can. Neither it nor what it links reaches the application (checked when
# the build is configured and, with ldd, by the test LibraryLinks.<target>).
function(lumetra_document_test_program target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app/document/tests/classes/DocumentClassesTest.cpp)
  target_link_libraries(${target} PRIVATE testing_support)
  target_compile_definitions(${target} PRIVATE LUMETRA_PROGRAM="$<TARGET_FILE:lumetra>")
  add_dependencies(${target} lumetra)
  lumetra_library_never_links(${target} LumetraApp LumetraAppUsage LumetraShell LumetraModel LumetraDialogs
                              LumetraLayout)
endfunction()

# lumetra_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark program, built with LUMETRA_BENCH (scripts/bench, and scripts/test, which runs each
# briefly).
function(lumetra_add_bench name)
  if(NOT LUMETRA_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;CONTROLS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  # Controls the program reaches only by class id stay linked, so that their classes register.
  foreach(control IN LISTS ARG_CONTROLS)
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:REGISTERED_CLASSES,${control}>")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY LUMETRA_BENCH_PROGRAMS ${name})
  # CTest runs each benchmark briefly: a benchmark that no longer builds, crashes or reports an error fails
  # there, before scripts/bench meets it.
  add_test(NAME ${name}.Brief
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/run_benchmark/run_benchmark.py $<TARGET_FILE:${name}>
                   --benchmark_min_time=0.01
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name}.Brief PROPERTIES TIMEOUT 600
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMETRA_TEST_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# The suppressions of a file (scripts/lsan.supp, scripts/asan.supp) as one C string literal in <result>.
function(lumetra_suppressions_literal file result)
  file(STRINGS ${file} lines REGEX "^[a-z_]+:")
  set(literal "")
  foreach(line IN LISTS lines)
    string(APPEND literal "\"${line}\\n\"")
  endforeach()
  if(literal STREQUAL "")
    set(literal "\"\"")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  set(${result} ${literal} PARENT_SCOPE)
endfunction()

# In a sanitized build every program carries the sanitizers' options and the suppressions of
# scripts/lsan.supp and scripts/asan.supp, so that it reports alike however it is started.
function(lumetra_link_sanitizer_defaults)
  lumetra_suppressions_literal(${CMAKE_SOURCE_DIR}/scripts/lsan.supp LUMETRA_LSAN_SUPPRESSIONS)
  lumetra_suppressions_literal(${CMAKE_SOURCE_DIR}/scripts/asan.supp LUMETRA_ASAN_SUPPRESSIONS)
  set(source ${CMAKE_BINARY_DIR}/SanitizerDefaults.cpp)
  configure_file(${LUMETRA_TEMPLATES_DIR}/SanitizerDefaults.cpp.in ${source} @ONLY)
  add_library(lumetra_sanitizer_defaults OBJECT ${source})
  lumetra_core_library(lumetra_sanitizer_defaults)
  lumetra_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE lumetra_sanitizer_defaults)
    endif()
  endforeach()
endfunction()

# Every library of the build is compiled in batches, as the test programs are, unless its target says
# LUMETRA_COMPILE_ALONE (sources that give the same local names to their own things by design).
function(lumetra_batch_libraries)
  lumetra_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(alone ${target} LUMETRA_COMPILE_ALONE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT alone)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUMETRA_UNITY} UNITY_BUILD_BATCH_SIZE ${LUMETRA_UNITY_BATCH})
    endif()
  endforeach()
endfunction()
