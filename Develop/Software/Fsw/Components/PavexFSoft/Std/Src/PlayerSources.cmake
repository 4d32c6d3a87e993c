# The AV player: its parameter binding and the broadcast player task.
list(APPEND PAVEXFSOFT_THREAD_SOURCES CDBAVPlayer.cpp CDBAVPlayerRead.cpp CBroadcastPlayer.cpp CBroadcastPlayerApply.cpp
     CBroadcastPlayerTimer.cpp CBroadcastPlayerServices.cpp)
list(APPEND PAVEXFSOFT_THREAD_TESTS CDBAVPlayerTest.cpp CBroadcastPlayerTest.cpp CBroadcastPlayerEndToEndTest.cpp)
# The player's end-to-end test plays a fixture through the play-control partner.
cmake_language(DEFER CALL target_link_libraries PavexFSoft_tests PRIVATE playcontrol xpanalyzer)
