# The two parameter-database plug-ins share one source (unit conversions, the plug-in frame, the profile
# functions and the COM server entry points) and each adds its own rules. A plug-in is a module library in
# the program's folder, where the database loads it by its bare name; only its exports are visible.
find_package(Qt6 REQUIRED COMPONENTS Core)

set(PAVEX_DATABASE_PLUGIN_COMMON ${CMAKE_CURRENT_LIST_DIR})

function(pavex_database_plugin target)
  file(GLOB common_sources CONFIGURE_DEPENDS ${PAVEX_DATABASE_PLUGIN_COMMON}/*.cpp)
  file(GLOB own_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} MODULE ${common_sources} ${own_sources})
  target_include_directories(${target} PRIVATE ${PAVEX_DATABASE_PLUGIN_COMMON} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE generator_componentshell platform_generator_db platform_generator_media platform_generator
                        platform_com platform_win32 Qt6::Core)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Each rule's source names its references, their names and counts alike; they are compiled one by one.
  set_target_properties(${target} PROPERTIES LUMETRA_COMPILE_ALONE ON)
  # The component-shell code linked in statically stays inside the module too.
  target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL)
  lumetra_core_library(${target})
endfunction()

# The tests of the shared part, run against one module loaded by name from the test's folder, and the
# module's own tests.
function(pavex_database_plugin_tests target)
  file(GLOB common_tests CONFIGURE_DEPENDS ${PAVEX_DATABASE_PLUGIN_COMMON}/tests/*.cpp)
  file(GLOB own_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  lumetra_add_test(${target}_tests SOURCES ${common_tests} ${own_tests}
                   LIBS platform_generator_db platform_generator_media platform_generator platform_com platform_win32 testing_support)
  target_include_directories(${target}_tests PRIVATE ${PAVEX_DATABASE_PLUGIN_COMMON}/tests)
  target_compile_definitions(${target}_tests PRIVATE PAVEX_PLUGIN_UNDER_TEST="${target}"
                             PAVEX_PLUGIN_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
                             PAVEX_AV_FIXTURES="${PAVEX_DATABASE_PLUGIN_COMMON}/../PavexNativeDatabase/Src/tests/fixtures")
  add_dependencies(${target}_tests ${target})
endfunction()
