#pragma once
// A misbehaviour of the simulated instrument for one command: the first queued fault whose command
// prefix matches (an empty prefix matches any command) is used up by that command.

#include <chrono>
#include <cstddef>
#include <string>

namespace instrumentkit {

struct Fault {
    enum class Kind {
        ErrorReply,        // `reply` (a line end is added) instead of the answer; the model never sees the command
        NoReply,           // silence; the model never sees the command
        LateReply,         // the model's answer after `delay`
        PartialReply,      // only the first `keepBytes` bytes of the model's answer
        ExtraTerminators,  // the model's answer with an empty line before it and a line end after it
        PausedReply,       // the first `keepBytes` bytes of the model's answer at once, the rest after `delay`
    };

    Kind kind = Kind::NoReply;
    std::string commandPrefix;
    std::string reply;
    std::chrono::milliseconds delay{0};
    std::size_t keepBytes = 0;

    static Fault errorReply(std::string reply, std::string commandPrefix = {});
    static Fault noReply(std::string commandPrefix = {});
    static Fault lateReply(std::chrono::milliseconds delay, std::string commandPrefix = {});
    static Fault partialReply(std::size_t keepBytes, std::string commandPrefix = {});
    static Fault extraTerminators(std::string commandPrefix = {});
    static Fault pausedReply(std::size_t keepBytes, std::chrono::milliseconds delay, std::string commandPrefix = {});
};

}  // namespace instrumentkit
