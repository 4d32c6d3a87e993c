#pragma once
// Play files through the generator's media readers, written into the media folder of PAVEX_HOME as a
// client's file would be (a private PAVEX_HOME of the run's own). Only a crash or a sanitizer report is a
// finding; every entry always answers 0.

#include <cstddef>
#include <cstdint>

// The input as an AV file: Open, then every description, the audio at several frame rates.
int fuzzAvrelo(const std::uint8_t* data, std::size_t size);
// The input as a play file: Open, then the transport-stream or AV description the record calls for, and
// the loop time from the record's size.
int fuzzTsrelo(const std::uint8_t* data, std::size_t size);
