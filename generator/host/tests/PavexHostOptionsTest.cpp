#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PavexHostOptions.h"

namespace {

TEST(PavexHostOptions, TakesPortBindIdleTimeoutFrontPanelAndHelpAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        bool bAccepted;
        unsigned port;
        const char* bind;
        bool bFrontPanel;
        unsigned idleTimeout = 600;  // ten minutes
        bool bHelp = false;
    };
    const Case cases[] = {
        {{}, true, 5025, "127.0.0.1", false},  // the instrument's SCPI port on the loopback address
        {{"--port", "0"}, true, 0, "127.0.0.1", false},
        {{"--port", "65535", "--bind", "0.0.0.0", "--front-panel"}, true, 65535, "0.0.0.0", true},
        {{"--port", "65536"}, false, 0, "", false},
        {{"--port", "-1"}, false, 0, "", false},
        {{"--port", "50x"}, false, 0, "", false},
        {{"--port"}, false, 0, "", false},
        {{"--verbose"}, false, 0, "", false},
        {{"--idle-timeout", "2"}, true, 5025, "127.0.0.1", false, 2},
        {{"--idle-timeout", "0"}, true, 5025, "127.0.0.1", false, 0},  // sessions are never closed
        {{"--idle-timeout", "4294967296"}, false, 0, "", false},
        {{"--idle-timeout", "1.5"}, false, 0, "", false},
        {{"--idle-timeout"}, false, 0, "", false},
        {{"--help"}, true, 5025, "127.0.0.1", false, 600, true},
        {{"--port", "7000", "-h"}, true, 7000, "127.0.0.1", false, 600, true},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& argument : c.arguments)
            joined += argument + " ";
        SCOPED_TRACE(joined);
        PavexHostOptions options;
        std::string error;
        EXPECT_EQ(ParsePavexHostOptions(c.arguments, options, error), c.bAccepted);
        if (!c.bAccepted) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options.port, c.port);
        EXPECT_EQ(options.bindAddress, c.bind);
        EXPECT_EQ(options.bFrontPanel, c.bFrontPanel);
        EXPECT_EQ(options.idleTimeoutSeconds, c.idleTimeout);
        EXPECT_EQ(options.bHelp, c.bHelp);
    }
}

}  // namespace
