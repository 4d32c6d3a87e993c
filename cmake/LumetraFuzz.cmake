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
