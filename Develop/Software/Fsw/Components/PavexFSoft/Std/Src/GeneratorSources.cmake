# The AV generator's output interfaces, hardware access and parameter binding (its base shared with the
# AV player's binding).
list(APPEND PAVEXFSOFT_THREAD_SOURCES CInterfaceSettingsIo.cpp CInterfaceSettingsWorker.cpp CAVGeneratorIo.cpp
     CAVGeneratorWorker.cpp CDBApplicationBinding.cpp CDBAVGenerator.cpp CDBAVGeneratorRead.cpp CAVGenerator.cpp CAVGeneratorApply.cpp
     CAVGeneratorPublish.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CInterfaceSettingsIoTest.cpp CAVGeneratorIoTest.cpp CDBAVGeneratorTest.cpp
     CAVGeneratorTest.cpp)
