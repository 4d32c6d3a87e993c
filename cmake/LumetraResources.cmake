# String tables compiled into libraries.
#
# lumetra_add_string_table(<target> <text files...>)
# Compiles the texts (lines "<id> <text>", format in lumetra_string_table.py) into one generated source of
# <target>. The table registers itself under the module the target becomes, so the library finds its
# texts by its own module handle (thisModule(), win32/Module.h) and any code finds them once that module
# is the current resource module (AfxSetResourceHandle, mfc/ResourceHandle.h). One call per target.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LUMETRA_STRING_TABLE_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_string_table.py)

set(LUMETRA_RESOURCE_TEXT_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_resource_text.py)

# lumetra_compile_resources(<target> <tool> <generated name> <what> <files...>)
# Runs a resource compiler of cmake/ over the files into one generated source of <target>.
function(lumetra_compile_resources target tool generated what)
  set(inputs)
  foreach(input IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH input BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE absolute)
    list(APPEND inputs ${absolute})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${generated}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${tool} ${output} ${inputs}
    DEPENDS ${inputs} ${tool} ${LUMETRA_RESOURCE_TEXT_TOOL}
    COMMENT "Compiling the ${what} of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # Each generated table registers itself under the same local names; it is compiled alone.
  set_source_files_properties(${output} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE platform_win32)
endfunction()

function(lumetra_add_string_table target)
  lumetra_compile_resources(${target} ${LUMETRA_STRING_TABLE_TOOL} StringTable "string table" ${ARGN})
endfunction()
