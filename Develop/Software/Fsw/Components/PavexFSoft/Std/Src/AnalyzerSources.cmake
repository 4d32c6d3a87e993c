# The analyzer library loader and the analyzer front end.
list(APPEND PAVEXFSOFT_THREAD_SOURCES)
list(APPEND PAVEXFSOFT_THREAD_TESTS)
