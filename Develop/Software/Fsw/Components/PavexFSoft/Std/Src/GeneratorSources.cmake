# The AV generator's output interfaces, hardware access and parameter binding.
list(APPEND PAVEXFSOFT_THREAD_SOURCES)
list(APPEND PAVEXFSOFT_THREAD_TESTS)
