#pragma once
// A registered node table (ScpiNodeTable.h), checked once and kept read-only: headers are resolved to a
// command and its parameters turned into parameter records along the command's descriptor chain.
//
// Matching: a mnemonic is the node's short form (its capitals, digits and '_') or its long form, in any
// letter case and nothing in between; optional nodes ("[NAME]") may be left out anywhere, and a header that
// ends at a node without the form it needs continues into the node's optional child. A node that takes a
// numeric suffix takes digits after its name. A numeric parameter also takes UP, DOWN, MINimum, MAXimum and
// DEFault (ids 4 to 8) when its descriptor's mnemonic group does not hold them. Character data and units
// also take the first four characters of a word whose short form is longer (R16_ for R16_9), when no other
// word of the group begins with the same four.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "generator/scpi/ScpiInterfaces.h"
#include "generator/scpi/ScpiNodeTable.h"
#include "generator/scpi/ScpiProgramUnit.h"

class CScpiCommandTree {
public:
    // Records above this are refused: a table comes from a component, but a wild size must not allocate.
    static constexpr std::size_t kMaxRecords = 65536;
    // SCPI's short forms have at most this many characters.
    static constexpr std::size_t kScpiShortFormLength = 4;

    // A checked copy of the table, or null when the size is not a whole number of records, a link points
    // outside the table or to a record of another kind, a group size does not count its records, or a
    // descriptor chain is longer than a unit's parameters may be.
    static std::shared_ptr<const CScpiCommandTree> Create(const BYTE* pTable, std::size_t size);

    struct Command {
        int node = -1;
        ULONG commandId = 0;
        bool bQuery = false;
        LONG suffixes[kScpiSuffixCount] = {};
        int firstDescriptor = 0;
    };

    // The command the unit's header and parameter count select: 0, or scpi_error::kUndefinedHeader when
    // the header is not in the tree, or another error number (suffix, parameter count).
    int Resolve(const ScpiProgramUnit& unit, Command& command) const;

    // The unit's parameters as records in pParameters[0 .. unit.parameterCount), along the command's
    // descriptor chain: 0 or the error number of the first parameter that does not fit. Block parameters
    // hold a new IBTScpiBlockData each, which ReleaseParameters gives back, also after an error.
    int BuildParameters(const ScpiProgramUnit& unit, const Command& command, BT_SCPI_PARAMETER* pParameters) const;
    static void ReleaseParameters(BT_SCPI_PARAMETER* pParameters, unsigned count);

private:
    struct Record {
        ScpiNodeRecord raw;
        char shortForm[16];
        char longForm[16];
        std::uint8_t shortLength;
        std::uint8_t longLength;
        bool bOptional;
        int familyFirst;   // units: the first record of the unit's family
        int familyCount;
    };

    CScpiCommandTree() = default;
    bool check();
    bool checkHeaders(std::vector<std::uint8_t>& kinds);
    bool checkDescriptor(int descriptor, std::vector<std::uint8_t>& kinds);

    static bool equalsUpper(std::string_view typed, const char* form, std::size_t length);
    bool nameMatches(int record, std::string_view mnemonic) const;
    int findChild(int parent, std::string_view mnemonic, bool& bSuffixTyped, long long& suffix, int depth) const;
    bool serves(int node, bool bQuery, unsigned parameterCount) const;
    int optionalChild(int node) const;
    int chainLength(int firstDescriptor) const;
    int buildParameter(const ScpiDataElement& element, int descriptor, BT_SCPI_PARAMETER& parameter) const;
    int findWord(int first, int count, std::string_view typed) const;

    std::vector<Record> m_records;
};
