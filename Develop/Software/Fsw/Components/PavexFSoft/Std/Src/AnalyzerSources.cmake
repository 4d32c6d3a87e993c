# The analyzer library loader and the analyzer front end.
list(APPEND PAVEXFSOFT_THREAD_SOURCES CXpAnalyzerLibrary.cpp AnalyzerDecoding.cpp AnalyzerFileInfo.cpp CAnalyzer.cpp
     CAnalyzerPlayControl.cpp CAnalyzerWorker.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CXpAnalyzerLibraryTest.cpp AnalyzerDecodingTest.cpp AnalyzerFileInfoTest.cpp
     CAnalyzerTest.cpp)

# Two analyzer libraries the loader's tests load from the program folder: a complete one and one that
# lacks an entry point.
foreach(variant testcomplete testpartial)
  add_library(xpanalyzer_${variant} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/tests/XpAnalyzerTestLibrary.cpp)
  target_include_directories(xpanalyzer_${variant} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  lumetra_test_library(xpanalyzer_${variant})
endforeach()
target_compile_definitions(xpanalyzer_testpartial PRIVATE XP_TEST_WITHOUT_CHANNEL_CONFIG)
cmake_language(DEFER CALL add_dependencies PavexFSoft_tests xpanalyzer_testcomplete xpanalyzer_testpartial)
cmake_language(DEFER CALL target_compile_definitions PavexFSoft_tests PRIVATE
               "ANALYZER_TS_FIXTURES=\"${CMAKE_SOURCE_DIR}/tools/tsfixtures\"")
# The shipped analyzer library, and the description of the partner's database it reads, for the live tree.
cmake_language(DEFER CALL add_dependencies PavexFSoft_tests xpanalyzer)
cmake_language(DEFER CALL target_compile_definitions PavexFSoft_tests PRIVATE
               "ANALYZER_PARTNER_DESCRIPTION=\"${CMAKE_SOURCE_DIR}/data/pavex/database/ReadTAPlay.json\"")
