#pragma once
// Inputs through the readers of the settings files: the registry hives and the INI files. Only a crash
// or a sanitizer report is a finding; every entry answers 0.

#include <cstddef>
#include <cstdint>

// The text of a hive file: parsed, written out and parsed again; the second reading must write the same
// text as the first (a hive that changes each time it is saved loses settings).
int fuzzRegistryHive(const std::uint8_t* data, std::size_t size);
// The text of an INI file: every section, key and value read through the private-profile functions,
// then one key written and read back.
int fuzzIniFile(const std::uint8_t* data, std::size_t size);
