# cmake -DLIBRARY=<file> -DFORBIDDEN=<names;...> -P CheckNoUserInterfaceLinks.cmake
# Fails when the dynamic loader would load one of the forbidden libraries for LIBRARY (user-interface
# libraries for a core one, the parts above it for a separated one).
execute_process(COMMAND ldd "${LIBRARY}" OUTPUT_VARIABLE needed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd cannot read ${LIBRARY}")
endif()
foreach(name IN LISTS FORBIDDEN)
  string(FIND "${needed}" "${name} " at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} loads ${name}, which it must not")
  endif()
endforeach()
message(STATUS "${LIBRARY}: none of the libraries it must not load")
