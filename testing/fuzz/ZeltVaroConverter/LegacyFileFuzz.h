#pragma once
// One input through the converter's reader of earlier-product files and its record conversion, in
// memory: the signature, every record, and a document made of them. Every failure the converter reports
// is caught; only a crash or a sanitizer report is a finding. Always answers 0.

#include <cstddef>
#include <cstdint>

int fuzzLegacyFile(const std::uint8_t* data, std::size_t size);
