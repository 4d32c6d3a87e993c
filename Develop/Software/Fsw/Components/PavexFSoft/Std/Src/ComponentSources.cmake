# The component object, its command interface and task dictionary, and the library's server entry points.
list(APPEND PAVEXFSOFT_THREAD_SOURCES CPavexCommand.cpp CBTPavexFSoft.cpp PavexFSoftModule.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CPavexCommandTest.cpp)
# String 100: the project name the component answers.
cmake_language(DEFER CALL lumetra_add_string_table PavexFSoft ${CMAKE_CURRENT_SOURCE_DIR}/res/PavexFSoft.txt)

# The component as a generator hosts it: loaded by name, never linked, so that its class appears only
# once the library is loaded.
cmake_language(DEFER CALL lumetra_add_test PavexFSoftComponent_tests
               SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/component/PavexFSoftComponentTest.cpp
                       ${CMAKE_CURRENT_SOURCE_DIR}/tests/component/PavexFSoftHostTest.cpp
               LIBS platform_generator_host platform_generator_board platform_generator_media testing_support)
cmake_language(DEFER CALL add_dependencies PavexFSoftComponent_tests PavexFSoft)
cmake_language(DEFER CALL target_compile_definitions PavexFSoftComponent_tests PRIVATE
               "PAVEX_DATABASE_FOLDER=\"${CMAKE_SOURCE_DIR}/data/pavex/database\"")
