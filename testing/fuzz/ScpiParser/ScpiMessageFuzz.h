#pragma once
// One input through the SCPI parser service as a client's byte stream: a management service with the
// test component's tree (platform/generator/scpi/tests), a client context, the bytes fed in pieces whose
// sizes the first byte chooses, every response read. Only a crash or a sanitizer report is a finding.
// Always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzMessages(const std::uint8_t* data, std::size_t size);
