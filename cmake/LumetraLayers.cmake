# Core, user-interface and test libraries. Every library of the build says which it is; the configure step
# fails when one says nothing, when a core library (the colour library, the driver protocols, the
# converter, the generator family and the core halves of the platform) reaches a library that makes
# windows, directly or through anything it links, or when a library of the system reaches code that only
# tests link.

# Qt's libraries that draw count as user interface wherever a library links them. Their imported targets
# are visible only in the folder that found them, so they are recognised by name.
set(LUMETRA_USER_INTERFACE_IMPORTS Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::PrintSupport)
# The files the dynamic loader would load for them.
set(LUMETRA_USER_INTERFACE_IMPORT_FILES libQt6Gui.so.6 libQt6Widgets.so.6 libQt6OpenGL.so.6
    libQt6OpenGLWidgets.so.6 libQt6PrintSupport.so.6)

# lumetra_user_interface_library(<target>): the target makes windows, dialogs or pictures.
function(lumetra_user_interface_library target)
  set_property(TARGET ${target} PROPERTY LUMETRA_USER_INTERFACE TRUE)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_USER_INTERFACE_LIBRARIES ${target})
endfunction()

# lumetra_core_library(<target>): the target and all it links stay clear of the user interface.
function(lumetra_core_library target)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_CORE_LIBRARIES ${target})
endfunction()

# lumetra_test_library(<target>): code that only test programs and fuzzing harnesses link (stand-ins,
# simulators, fixtures, fuzzing entry points). It may link anything; nothing of the system may link it.
function(lumetra_test_library target)
  set_property(TARGET ${target} PROPERTY LUMETRA_TEST_ONLY TRUE)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_TEST_LIBRARIES ${target})
endfunction()

# lumetra_library_never_links(<target> <library>...): the target reaches none of the libraries, directly or
# through anything it links (a lower part of a program that must stay apart from the parts above it).
function(lumetra_library_never_links target)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_SEPARATED_LIBRARIES ${target})
  set_property(TARGET ${target} PROPERTY LUMETRA_NEVER_LINKS ${ARGN})
endfunction()

# Every target below <folder>, its subfolders included.
function(lumetra_collect_targets folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    lumetra_collect_targets(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# The targets that <target> links, directly and through every library on the way, into <out>. An
# imported target that this folder cannot see is named but not followed.
function(lumetra_link_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    if(NOT TARGET ${current})
      if(current MATCHES "::")
        list(APPEND seen ${current})
      endif()
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x>, $<LINK_LIBRARY:feature,x> and similar wrappers name a target all the same.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "^[A-Z_]+," "" link "${link}")
      if(TARGET ${link})
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
          set(link ${aliased})
        endif()
      endif()
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Whether <library>, a name from a link closure, makes windows.
function(_lumetra_is_user_interface library out)
  set(ui FALSE)
  if(library IN_LIST LUMETRA_USER_INTERFACE_IMPORTS)
    set(ui TRUE)
  elseif(TARGET ${library})
    get_target_property(ui ${library} LUMETRA_USER_INTERFACE)
  endif()
  set(${out} ${ui} PARENT_SCOPE)
endfunction()

function(lumetra_check_core_libraries)
  get_property(cores GLOBAL PROPERTY LUMETRA_CORE_LIBRARIES)
  get_property(ui_libraries GLOBAL PROPERTY LUMETRA_USER_INTERFACE_LIBRARIES)
  get_property(test_libraries GLOBAL PROPERTY LUMETRA_TEST_LIBRARIES)
  list(REMOVE_DUPLICATES cores)

  foreach(library IN LISTS cores ui_libraries)
    lumetra_link_closure(${library} reached)
    foreach(linked IN LISTS reached)
      if(NOT TARGET ${linked})
        continue()
      endif()
      get_target_property(test_only ${linked} LUMETRA_TEST_ONLY)
      if(test_only)
        message(FATAL_ERROR "${library} is part of the system but links the test library ${linked}")
      endif()
    endforeach()
  endforeach()
  foreach(core IN LISTS cores)
    lumetra_link_closure(${core} reached)
    foreach(library IN LISTS reached)
      _lumetra_is_user_interface(${library} ui)
      if(ui)
        message(FATAL_ERROR "${core} is a core library but links the user-interface library ${library}")
      endif()
    endforeach()
  endforeach()

  get_property(separated GLOBAL PROPERTY LUMETRA_SEPARATED_LIBRARIES)
  foreach(library IN LISTS separated)
    get_target_property(never ${library} LUMETRA_NEVER_LINKS)
    lumetra_link_closure(${library} reached)
    foreach(linked IN LISTS reached)
      if(linked IN_LIST never)
        message(FATAL_ERROR "${library} must stay apart from ${linked} but links it")
      endif()
    endforeach()
  endforeach()

  # Every library of the build has said what it is.
  lumetra_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(silent "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$"
       AND NOT target IN_LIST cores AND NOT target IN_LIST ui_libraries AND NOT target IN_LIST test_libraries)
      list(APPEND silent ${target})
    endif()
  endforeach()
  if(silent)
    list(JOIN silent ", " silent)
    message(FATAL_ERROR "These libraries declare no layer (lumetra_core_library, lumetra_user_interface_library "
                        "or lumetra_test_library): ${silent}")
  endif()

  # What the loader sees must agree: each shared core library is checked with ldd once built.
  if(NOT LUMETRA_LAYER_CHECK_TESTS OR NOT ui_libraries)
    return()
  endif()
  set(forbidden ${LUMETRA_USER_INTERFACE_IMPORT_FILES})
  foreach(library IN LISTS ui_libraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND forbidden "lib${library}.so")
    endif()
  endforeach()
  string(REPLACE ";" "\\;" forbidden "${forbidden}")
  # A separated shared library or program must not load its forbidden shared libraries either.
  foreach(library IN LISTS separated)
    get_target_property(type ${library} TYPE)
    get_target_property(never ${library} LUMETRA_NEVER_LINKS)
    set(files "")
    foreach(other IN LISTS never)
      if(TARGET ${other})
        get_target_property(other_type ${other} TYPE)
        if(other_type STREQUAL "SHARED_LIBRARY")
          list(APPEND files "lib${other}.so")
        endif()
      endif()
    endforeach()
    if(type MATCHES "^(SHARED_LIBRARY|EXECUTABLE)$" AND files)
      string(REPLACE ";" "\\;" files "${files}")
      add_test(NAME LibraryLinks.${library}
               COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${library}> -DFORBIDDEN=${files}
                       -P ${LUMETRA_LAYERS_DIR}/CheckNoUserInterfaceLinks.cmake)
    endif()
  endforeach()
  foreach(core IN LISTS cores)
    get_target_property(type ${core} TYPE)
    if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      add_test(NAME CoreLibraryLinks.${core}
               COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${core}> -DFORBIDDEN=${forbidden}
                       -P ${LUMETRA_LAYERS_DIR}/CheckNoUserInterfaceLinks.cmake)
    endif()
  endforeach()
endfunction()

set(LUMETRA_LAYERS_DIR ${CMAKE_CURRENT_LIST_DIR})

# Checked once every folder has declared its targets.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumetra_check_core_libraries)
