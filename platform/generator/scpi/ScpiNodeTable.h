#pragma once
// The node table a component registers: records of 40 bytes, little-endian. The same record describes a
// header node, a parameter descriptor, a unit or a mnemonic; what its six fields mean depends on the kind.
//
// | offset | field | header node                 | parameter descriptor          | unit, mnemonic        |
// |--------|-------|-----------------------------|-------------------------------|-----------------------|
// | 0      | name  | char[16], capitals = short form, "[NAME]" optional, zero-padded                  |
// | 16     | f0    | query id, -1 none           | accepted data-type bits       | its id                |
// | 20     | f1    | setting id, -1 none         | default unit record, 0 none   | group size on the first record, else 0 |
// | 24     | f2    | first child, 0 leaf         | 1: the list may end after it  | -                     |
// | 28     | f3    | siblings, on a group's first| first mnemonic record, 0 none | -                     |
// | 32     | f4    | first descriptor, 0 none    | next, 0 or itself: last       | -                     |
// | 36     | f5    | flags                       | 1                             | 0                     |
//
// Records 0 .. f3(0)-1 are the roots.

#include <cstddef>
#include <cstdint>

struct ScpiNodeRecord {
    char name[16];
    std::int32_t f0;
    std::int32_t f1;
    std::int32_t f2;
    std::int32_t f3;
    std::int32_t f4;
    std::int32_t f5;
};
static_assert(sizeof(ScpiNodeRecord) == 40 && offsetof(ScpiNodeRecord, f0) == 16 && offsetof(ScpiNodeRecord, f5) == 36);

constexpr std::size_t kScpiNodeRecordSize = 40;

// Header flags, as bits.
constexpr std::uint32_t kScpiNodeChildren = 0x04;      // has children
constexpr std::uint32_t kScpiNodeSuffix = 0x08;        // takes a numeric suffix
constexpr std::uint32_t kScpiNodeQuery = 0x10;         // query form
constexpr std::uint32_t kScpiNodeSetting = 0x20;       // setting form
constexpr std::uint32_t kScpiNodeEvent = 0xC0;         // a setting without parameter or query form, sent with f0

// Data-type bits of a parameter descriptor.
constexpr std::uint32_t kScpiTypeCharacter = 0x00002;  // a mnemonic of the descriptor's group
constexpr std::uint32_t kScpiTypeNumeric = 0x1CF00;    // any of these: a decimal number
constexpr std::uint32_t kScpiTypeBlock = 0x03000;      // any of these: block data
constexpr std::uint32_t kScpiTypeString = 0x20000;
