# The controls the program links. A control library is named whether or not anything calls into it:
# loading it enters its classes in the class registry, where layouts, templates and dialogs create them by
# class id. The program, the template writer, the layout's journey test and the document's fuzzing harness
# link the same list; a new control joins them by joining the list.
set(CMAKE_LINK_LIBRARY_USING_REGISTERED_CLASSES "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_REGISTERED_CLASSES_SUPPORTED TRUE)

set(LUMETRA_LINKED_CONTROLS ZovSpectralGraph ZoSpectralGraph ZoVaroXYGraph Chronola ZoLineGraph Label Imagora)

# lumetra_link_controls(<target> [PUBLIC|PRIVATE|INTERFACE]): the target links every control of the list.
function(lumetra_link_controls target)
  set(scope PRIVATE)
  if(ARGC GREATER 1)
    set(scope ${ARGV1})
  endif()
  foreach(control IN LISTS LUMETRA_LINKED_CONTROLS)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:REGISTERED_CLASSES,${control}>")
  endforeach()
endfunction()
