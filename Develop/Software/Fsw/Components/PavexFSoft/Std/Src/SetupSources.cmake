# The setup task: instrument information and network setup.
list(APPEND PAVEXFSOFT_THREAD_SOURCES CSetup.cpp CSetupInformation.cpp NetworkSetup.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CSetupTest.cpp NetworkSetupTest.cpp)
# The firmware history the setup task reads lies in the shipped data folder, beside the program.
set(PAVEXFSOFT_HELP_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help/PAVEX_FW_Version_History.htm)
add_custom_command(OUTPUT ${PAVEXFSOFT_HELP_FILE}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different
                           ${CMAKE_SOURCE_DIR}/data/pavex/Help/PAVEX_FW_Version_History.htm ${PAVEXFSOFT_HELP_FILE}
                   DEPENDS ${CMAKE_SOURCE_DIR}/data/pavex/Help/PAVEX_FW_Version_History.htm)
add_custom_target(pavexfsoft_help DEPENDS ${PAVEXFSOFT_HELP_FILE})
cmake_language(DEFER CALL add_dependencies PavexFSoft pavexfsoft_help)
cmake_language(DEFER CALL target_compile_definitions PavexFSoft_tests PRIVATE
               "SETUP_DESCRIPTION=\"${CMAKE_SOURCE_DIR}/data/pavex/database/SetupTask.json\""
               "SETUP_HISTORY=\"${CMAKE_SOURCE_DIR}/data/pavex/Help/PAVEX_FW_Version_History.htm\"")
