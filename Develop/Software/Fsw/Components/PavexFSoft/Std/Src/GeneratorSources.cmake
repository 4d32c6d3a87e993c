# The AV generator's output interfaces, hardware access and parameter binding.
list(APPEND PAVEXFSOFT_THREAD_SOURCES CInterfaceSettingsIo.cpp CInterfaceSettingsWorker.cpp CAVGeneratorIo.cpp
     CAVGeneratorWorker.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CInterfaceSettingsIoTest.cpp CAVGeneratorIoTest.cpp)
