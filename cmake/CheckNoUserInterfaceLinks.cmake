# cmake -DLIBRARY=<file> -DFORBIDDEN=<names;...> -P CheckNoUserInterfaceLinks.cmake
# Fails when the dynamic loader would load one of the forbidden libraries for LIBRARY.
execute_process(COMMAND ldd "${LIBRARY}" OUTPUT_VARIABLE needed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd cannot read ${LIBRARY}")
endif()
foreach(name IN LISTS FORBIDDEN)
  string(FIND "${needed}" "${name} " at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} loads the user-interface library ${name}")
  endif()
endforeach()
message(STATUS "${LIBRARY}: no user-interface library")
