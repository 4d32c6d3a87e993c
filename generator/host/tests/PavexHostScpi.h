#pragma once
// What the plain-socket tests of pavex-host ask it, and the answers they expect.

#include <optional>
#include <string>

#include "ScpiTcpClient.h"

namespace pavexhosttest {

inline constexpr const char* kNoError = "0,\"No error\"";
// A setting of the generator that the tests read back.
inline constexpr const char* kSetting = ":AVG:CONF:PIX:HOR";

// The answer to one query; nothing when the host closed the connection first.
inline std::optional<std::string> Ask(scpitest::ScpiTcpClient& client, const std::string& query) {
    if (!client.sendAll(query + "\n"))
        return std::nullopt;
    return client.readLine();
}

}  // namespace pavexhosttest
