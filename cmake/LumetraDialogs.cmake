# Dialog descriptions compiled into libraries.
#
# lumetra_add_dialogs(<target> <description files...>)
# Compiles the descriptions (format in lumetra_dialogs.py; by convention res/dialogs.txt) into one generated
# source of <target>. The descriptions register themselves under the module the target becomes, so a
# dialog is found through the library's module handle like its strings (CDialog looks in the current
# resource module, then in the program). One call per target.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LUMETRA_DIALOGS_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_dialogs.py)

function(lumetra_add_dialogs target)
  set(descriptions)
  foreach(description IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH description BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE absolute)
    list(APPEND descriptions ${absolute})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_Dialogs.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${LUMETRA_DIALOGS_TOOL} ${output} ${descriptions}
    DEPENDS ${descriptions} ${LUMETRA_DIALOGS_TOOL}
    COMMENT "Compiling the dialog descriptions of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE platform_win32)
endfunction()
