# Fuzzing harnesses. A reader of outside input has an entry point `int f(const uint8_t*, size_t)` in a
# small library; built with clang, lumetra_fuzz_harness makes it a libFuzzer program and enters it, with
# its seed corpus and its findings folder, in build/fuzz-harnesses.tsv, the list scripts/fuzz runs. Other
# compilers build no harness; each group's seed-replay test runs the same entry points instead.
#
# lumetra_fuzz_harness(<name> MAIN <source> ENTRY_LIB <library> CORPUS <folder> FINDINGS <folder>
#                      [DEFINITIONS <definition>...])
# makes the program fuzz_<name>.

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_custom_target(fuzz_harnesses)
  set_property(GLOBAL PROPERTY LUMETRA_FUZZ_HARNESSES "")
  function(lumetra_write_fuzz_harness_list)
    get_property(harnesses GLOBAL PROPERTY LUMETRA_FUZZ_HARNESSES)
    list(JOIN harnesses "\n" content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-harnesses.tsv CONTENT "${content}\n")
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumetra_write_fuzz_harness_list)
endif()

function(lumetra_fuzz_harness name)
  cmake_parse_arguments(ARG "" "MAIN;ENTRY_LIB;CORPUS;FINDINGS" "DEFINITIONS" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(target fuzz_${name})
  add_executable(${target} ${ARG_MAIN})
  if(ARG_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
  endif()
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_ENTRY_LIB})
  add_dependencies(fuzz_harnesses ${target})
  set_property(GLOBAL APPEND PROPERTY LUMETRA_FUZZ_HARNESSES
               "${name}\t$<TARGET_FILE:${target}>\t${ARG_CORPUS}\t${ARG_FINDINGS}")
endfunction()

# lumetra_fuzz_group(<group> SOURCES <entry sources> LIBS <libraries> READERS <reader>...
#                    [FOLDERS <folder>...])
# A group of readers under testing/fuzz/<group>/: their entry points `fuzz<reader>` in the library
# <group>_fuzz_entry. With clang, one harness fuzz_<group><reader> per reader, run on corpus/<folder> (the
# reader's name, or the folder FOLDERS gives in the same place; "." is corpus/ itself) with its findings in
# testing/fuzz/findings/<group>/<folder>. Otherwise the group's SeedReplayTest.cpp is the test
# <group>_fuzz_seeds, told the two roots as FUZZ_CORPUS and FUZZ_FINDINGS.
function(lumetra_fuzz_group group)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;READERS;FOLDERS" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set(findings ${CMAKE_SOURCE_DIR}/testing/fuzz/findings/${group})
  add_library(${group}_fuzz_entry STATIC ${ARG_SOURCES})
  target_include_directories(${group}_fuzz_entry PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${group}_fuzz_entry PUBLIC ${ARG_LIBS} testing_support)
  lumetra_test_library(${group}_fuzz_entry)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(index 0)
    foreach(reader IN LISTS ARG_READERS)
      set(folder ${reader})
      if(ARG_FOLDERS)
        list(GET ARG_FOLDERS ${index} folder)
      endif()
      math(EXPR index "${index} + 1")
      lumetra_fuzz_harness(${group}${reader} MAIN ${CMAKE_SOURCE_DIR}/testing/fuzz/FuzzMain.cpp
                           ENTRY_LIB ${group}_fuzz_entry DEFINITIONS FUZZ_ENTRY=fuzz${reader}
                           CORPUS ${corpus}/${folder} FINDINGS ${findings}/${folder})
    endforeach()
  else()
    lumetra_add_test(${group}_fuzz_seeds SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SeedReplayTest.cpp
                     LIBS ${group}_fuzz_entry testing_support)
    target_compile_definitions(${group}_fuzz_seeds PRIVATE FUZZ_CORPUS="${corpus}" FUZZ_FINDINGS="${findings}")
  endif()
endfunction()
