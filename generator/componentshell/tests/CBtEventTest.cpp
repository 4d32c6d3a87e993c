/*
 * Checks the event class against real platform events: its two creation flags, a name already
 * taken by another kind of object, and a handle that has gone missing. The last case reads the
 * error log, which is switched to memory for that test and back to the file afterwards.
 */
#include <gtest/gtest.h>

#include "generator/BtError.h"
#include "generator/BtLogSink.h"
#include "generator/componentshell/CBtEvent.h"

namespace {

// A zero timeout makes this a poll, but it is still a wait: on an auto-reset event a true answer
// also uses up the signal.
bool signalled(const CBtEvent& event) {
    return WaitForSingleObject(event.GetHandle(), 0) == WAIT_OBJECT_0;
}

TEST(BtEvent, ResetsItselfOrStaysSignalledAsCreated) {
    struct Case {
        const char* name;
        bool notSignalled;
        bool autoReset;
        bool atStart;
        bool afterAWait;  // after Set and one satisfied wait
    };
    const Case cases[] = {
        {"(true, true): auto-reset, non-signalled", true, true, false, false},
        {"(true, false): manual reset", true, false, false, true},
        {"(false, true): starts signalled", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBtEvent event(c.notSignalled, c.autoReset);
        ASSERT_NE(event.GetHandle(), nullptr);
        // For the event that starts signalled, this check consumes the first signal, so what
        // follows depends on Set alone.
        EXPECT_EQ(signalled(event), c.atStart);
        EXPECT_TRUE(event.Set());
        EXPECT_TRUE(event.Set());  // two signals before a wait count once
        EXPECT_TRUE(signalled(event));
        // The check before this one was the satisfied wait. An auto-reset event is now clear
        // although Set ran twice; a manual-reset event stays signalled.
        EXPECT_EQ(signalled(event), c.afterAWait);
    }
}

TEST(BtEvent, ANameOfAnotherKindOfObjectRaisesTheMissingHandle) {
    // Events and mutexes share one namespace, so creating an event under a mutex's name yields no
    // handle.
    HANDLE mutex = CreateMutex(nullptr, FALSE, "BtEventTest.Shared");
    ASSERT_NE(mutex, nullptr);
    try {
        CBtEvent event(true, true, "BtEventTest.Shared");
        FAIL() << "no error raised";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "m_handle == NULL");
        EXPECT_EQ(error.GetSourceFile(), "CBtEvent");
        EXPECT_EQ(error.GetHResult(), E_POINTER);
    }
    CloseHandle(mutex);
}

// An event whose handle went away, as the platform can leave one behind.
class HandlelessEvent : public CBtEvent {
public:
    HandlelessEvent() : CBtEvent(true, true) {
        // The real handle is closed before it is overwritten, so nothing leaks and the base
        // destructor meets a null handle.
        CloseHandle(m_handle);
        m_handle = nullptr;
    }
};

TEST(BtEvent, WithoutAHandleSetRaisesAndTheDestructorOnlyReports) {
    BtErrorLog().UseMemory();
    {
        HandlelessEvent event;
        EXPECT_THROW(event.Set(), CBtError);
    }  // the destructor must not throw here
    const auto lines = BtErrorLog().GetLines();
    // One line means that the destructor's report is the sole entry; the exception caught from Set
    // added none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("REPAIRED condition=\"m_handle == NULL\" hr=0x80004003 source=CBtEvent"),
              std::string::npos)
        << lines[0];
    BtErrorLog().UseFile();
}

}  // namespace
