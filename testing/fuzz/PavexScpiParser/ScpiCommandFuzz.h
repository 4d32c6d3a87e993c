#pragma once
// One input through the component's commands as a client's byte stream: the component hosted on a small
// database of parameters of every kind the commands reach, a client context, the bytes fed in pieces whose
// sizes the first byte chooses, every response read. Only a crash or a sanitizer report is a finding.
// Always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzCommands(const std::uint8_t* data, std::size_t size);
