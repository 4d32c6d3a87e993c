# Dialog descriptions compiled into libraries.
#
# lumetra_add_dialogs(<target> <description files...>)
# Compiles the descriptions (format in lumetra_dialogs.py; by convention res/dialogs.txt) into one generated
# source of <target>. The descriptions register themselves under the module the target becomes, so a
# dialog is found through the library's module handle like its strings (CDialog looks in the current
# resource module, then in the program). One call per target.
set(LUMETRA_DIALOGS_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_dialogs.py)

function(lumetra_add_dialogs target)
  lumetra_compile_resources(${target} ${LUMETRA_DIALOGS_TOOL} Dialogs "dialog descriptions" ${ARGN})
endfunction()
