# Menu and cursor descriptions compiled into libraries.
#
# lumetra_add_menus(<target> <description files...>)
# Compiles the descriptions (format in lumetra_menus.py; by convention res/menus.txt) into one generated
# source of <target>. The descriptions register themselves under the module the target becomes, so LoadMenu
# and LoadCursor find them through the library's module handle like its strings. One call per target.
set(LUMETRA_MENUS_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_menus.py)

function(lumetra_add_menus target)
  lumetra_compile_resources(${target} ${LUMETRA_MENUS_TOOL} Menus "menu descriptions" ${ARGN})
endfunction()
