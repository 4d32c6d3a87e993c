include(LumetraResources)
include(LumetraDialogs)
include(LumetraMenus)
include(LumetraBitmaps)
include(LumetraLayers)
include(LumetraFuzz)

set(LUMETRA_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LumetraTestSuites.cmake)

# lumetra_add_test(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT_MODIFICATION <changes...>])
# One GoogleTest program; every test suite becomes its own CTest entry. ENVIRONMENT_MODIFICATION changes the
# environment of its entries as CTest's property of that name does.
function(lumetra_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT_MODIFICATION" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # The resource libraries are loaded by name from the program's folder, so they must be built first.
  foreach(resource_library Vocabrix ZeltLumetra)
    if(TARGET ${resource_library})
      add_dependencies(${name} ${resource_library})
    endif()
  endforeach()
  # One CTest entry per test suite, found when CTest starts (cmake/LumetraTestSuites.cmake).
  set(environment "QT_QPA_PLATFORM=offscreen;LUMETRA_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};LUMETRA_TEST_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(PROGRAM \"$<TARGET_FILE:${name}>\")
set(PREFIX \"${name}\")
set(WORKDIR \"${CMAKE_CURRENT_BINARY_DIR}\")
set(ENVIRONMENT \"${environment}\")
set(ENVIRONMENT_MODIFICATION \"${ARG_ENVIRONMENT_MODIFICATION}\")
set(TIMEOUT 600)
include(\"${LUMETRA_TEST_SUITES_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# lumetra_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark program, built only in the benchmark build.
function(lumetra_add_bench name)
  if(NOT LUMETRA_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_BENCH_PROGRAMS ${name})
endfunction()
