// One client connection of the SCPI TCP server, served as the server serves it, over a socket whose other
// end the test holds: of what a client sent before it closed, 64 KiB at most is read past the close and
// run; the rest is read away unrun, and the close reason says how much.

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScpiTestInstrument.h"
#include "ScpiTurnRecorder.h"
#include "TempHome.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiFileDescriptor.h"
#include "generator/scpi/CScpiTcpConnection.h"

namespace scpitest {
namespace {

class ScpiTcpConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_instrument.Start(), S_OK);
        m_recorder.Attach(ScpiTurnRecorder::Create(m_instrument.m_service));
    }
    void TearDown() override {
        m_recorder = nullptr;
        EXPECT_EQ(m_instrument.Stop(), S_OK);
    }

    testing_support::TempHome m_home{"pavex-scpi-connection-test"};
    ScpiTestInstrument m_instrument;
    CSmartPtr<ScpiTurnRecorder> m_recorder;
};

// What the server thread does for one connection: wait for what it asks, act on it, run one line; until it
// is finished. False when it was not within a minute.
bool serveUntilFinished(CScpiTcpConnection& connection) {
    std::vector<char> buffer(64 * 1024);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!connection.isFinished()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        pollfd polled{connection.getSocket(), connection.getWantedEvents(), 0};
        if (::poll(&polled, 1, connection.hasWaitingMessage() ? 0 : 100) > 0)
            connection.handleEvents(polled.revents, buffer.data(), buffer.size());
        connection.executeNext();
    }
    return true;
}

TEST_F(ScpiTcpConnectionTest, WhatAClientSentBeforeItClosedRunsUpTo64KiBPastTheClose) {
    // Lines of 7 bytes: 64 KiB holds 65,536 / 7 = 9,362 of them whole; what follows is dropped.
    const std::string line = "*ESE 1\n";
    struct Case {
        const char* what;
        std::size_t lines;
        std::size_t linesRun;
        const char* reason;
    };
    const Case cases[] = {
        {"40,957 bytes", 5851, 5851, ""},
        {"163,835 bytes", 23405, 9362,
         "closed; the last 98299 bytes it sent were not run (64 KiB at most is read once a client has closed)"},
    };
    int client = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int, 2> ends{};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
        CScpiFileDescriptor clientEnd(ends[0]);
        CScpiFileDescriptor serverEnd(ends[1]);
        std::string sent;
        for (std::size_t i = 0; i < c.lines; ++i) sent += line;
        // All of it, and the close behind it, wait in the socket before the server looks.
        ASSERT_EQ(::send(clientEnd.get(), sent.data(), sent.size(), MSG_DONTWAIT | MSG_NOSIGNAL),
                  static_cast<ssize_t>(sent.size()));
        ASSERT_EQ(::shutdown(clientEnd.get(), SHUT_WR), 0);

        CSmartPtr<IBTScpiClientContext> context;
        ASSERT_EQ(m_recorder->CreateClientContext(&context), S_OK);
        CScpiTcpConnection connection(std::move(serverEnd), std::move(context), "the client", 1, false);
        ASSERT_TRUE(serveUntilFinished(connection));
        EXPECT_EQ(m_recorder->CountExecuted(client), c.linesRun);
        EXPECT_EQ(connection.getCloseReason(), c.reason);
        ++client;
    }
}

}  // namespace
}  // namespace scpitest
