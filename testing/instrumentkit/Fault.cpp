/*
 * Builds the faults a test can queue, one factory for each kind. Each sets the kind, the command
 * prefix and the fields that kind uses, and leaves the others at their defaults, such as a delay
 * of 0.
 */
#include "instrumentkit/Fault.h"

#include <utility>

namespace instrumentkit {

Fault Fault::errorReply(std::string reply, std::string commandPrefix) {
    Fault f;
    f.kind = Kind::ErrorReply;
    f.reply = std::move(reply);
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

Fault Fault::noReply(std::string commandPrefix) {
    Fault f;
    f.kind = Kind::NoReply;
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

Fault Fault::lateReply(std::chrono::milliseconds delay, std::string commandPrefix) {
    Fault f;
    f.kind = Kind::LateReply;
    f.delay = delay;
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

Fault Fault::partialReply(std::size_t keepBytes, std::string commandPrefix) {
    Fault f;
    f.kind = Kind::PartialReply;
    f.keepBytes = keepBytes;
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

Fault Fault::extraTerminators(std::string commandPrefix) {
    Fault f;
    f.kind = Kind::ExtraTerminators;
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

// Uses both numbers: with keepBytes 3 and a delay of 50 ms, a ten-byte answer arrives as three
// bytes at once and seven after the delay.
Fault Fault::pausedReply(std::size_t keepBytes, std::chrono::milliseconds delay, std::string commandPrefix) {
    Fault f;
    f.kind = Kind::PausedReply;
    f.keepBytes = keepBytes;
    f.delay = delay;
    f.commandPrefix = std::move(commandPrefix);
    return f;
}

}  // namespace instrumentkit
