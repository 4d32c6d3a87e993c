include(GoogleTest)
include(LumetraResources)
include(LumetraDialogs)

# lumetra_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program; every test becomes its own CTest entry.
function(lumetra_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # The resource libraries are loaded by name from the program's folder, so they must be built first.
  foreach(resource_library Vocabrix ZeltLumetra)
    if(TARGET ${resource_library})
      add_dependencies(${name} ${resource_library})
    endif()
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMETRA_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};LUMETRA_TEST_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")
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
