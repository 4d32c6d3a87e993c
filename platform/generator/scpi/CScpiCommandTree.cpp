/*
 * Decodes a byte table of node records and refuses it unless the links that matching later follows
 * without bounds checks hold. Create copies each record and derives its upper-case name forms,
 * then check walks the header nodes from record 0 and after them the descriptors which that walk
 * marked. Both passes share one array with a kind per record, so a record claimed for one role is
 * refused for a conflicting one. A table that fails any step yields null, never a partly usable
 * tree.
 */
#include "generator/scpi/CScpiCommandTree.h"

#include <cstring>

namespace {

// What a record has been claimed as during the check; kUnknown means that no link has reached it
// yet.
enum Kind : std::uint8_t { kUnknown, kHeader, kDescriptor, kUnit, kMnemonic };

// Least significant byte first, whatever the host's byte order. Widening to unsigned before the
// shift keeps a top byte of 0x80 or more well defined: FF FF FF FF becomes -1.
std::int32_t readInt32(const BYTE* bytes) {
    return static_cast<std::int32_t>(std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
                                     (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24));
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::shared_ptr<const CScpiCommandTree> CScpiCommandTree::Create(const BYTE* pTable, std::size_t size) {
    if (pTable == nullptr || size == 0 || size % kScpiNodeRecordSize != 0) return nullptr;
    const std::size_t count = size / kScpiNodeRecordSize;
    // The bound also lets record numbers be held as int from here on.
    if (count > kMaxRecords) return nullptr;
    std::shared_ptr<CScpiCommandTree> tree(new CScpiCommandTree());
    tree->m_records.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* bytes = pTable + i * kScpiNodeRecordSize;
        Record& record = tree->m_records[i];
        std::memcpy(record.raw.name, bytes, sizeof record.raw.name);
        std::int32_t* fields[] = {&record.raw.f0, &record.raw.f1, &record.raw.f2,
                                  &record.raw.f3, &record.raw.f4, &record.raw.f5};
        for (int f = 0; f < 6; ++f) *fields[f] = readInt32(bytes + 16 + 4 * f);

        // The name ends at its first zero or after 16 bytes; "[NAME]" is an optional node.
        std::size_t length = 0;
        while (length < sizeof record.raw.name && record.raw.name[length] != '\0') ++length;
        std::string_view name(record.raw.name, length);
        record.bOptional = name.size() >= 2 && name.front() == '[' && name.back() == ']';
        if (record.bOptional) name = name.substr(1, name.size() - 2);
        record.shortLength = record.longLength = 0;
        // The long form takes each character in upper case, the short form drops the lower-case
        // ones: "[OUTPut]" gives OUTPUT and OUTP.
        for (char c : name) {
            record.longForm[record.longLength++] = upper(c);
            if (!(c >= 'a' && c <= 'z')) record.shortForm[record.shortLength++] = c;
        }
        record.familyFirst = record.familyCount = 0;
    }
    if (!tree->check()) return nullptr;
    return tree;
}

bool CScpiCommandTree::check() {
    std::vector<std::uint8_t> kinds(m_records.size(), kUnknown);
    if (!checkHeaders(kinds)) return false;
    // One pass is enough, because checkDescriptor marks units and mnemonics but no new
    // descriptors.
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (kinds[i] == kDescriptor && !checkDescriptor(static_cast<int>(i), kinds)) return false;
    }
    return true;
}

// Every group of header nodes reachable from the roots: inside the table, its size on its first record
// and no other, no record in two groups (which also rules out cycles); every descriptor chain inside the
// table, of header-free records, at most kScpiMaxParameters long.
bool CScpiCommandTree::checkHeaders(std::vector<std::uint8_t>& kinds) {
    const int count = static_cast<int>(m_records.size());
    std::vector<int> pending;
    const auto takeGroup = [&](int first) {
        if (first < 0 || first >= count) return false;
        const int size = m_records[first].raw.f3;
        // Compared by subtraction, since first + size could overflow for a wild size.
        if (size < 1 || size > count - first) return false;
        for (int k = 0; k < size; ++k) {
            if (k > 0 && m_records[first + k].raw.f3 != 0) return false;
            if (kinds[first + k] != kUnknown) return false;
            kinds[first + k] = kHeader;
            pending.push_back(first + k);
        }
        return true;
    };
    // The roots start at record 0, which is why a link of 0 can mean "none" elsewhere.
    if (!takeGroup(0)) return false;
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        const ScpiNodeRecord& raw = m_records[node].raw;
        if (raw.f2 != 0 && !takeGroup(raw.f2)) return false;
        int descriptor = raw.f4;
        for (unsigned step = 0; descriptor != 0; ++step) {
            if (step == kScpiMaxParameters || descriptor < 0 || descriptor >= count) return false;
            // Unlike header groups, descriptor chains may share records, so one already marked as
            // a descriptor is accepted.
            if (kinds[descriptor] != kUnknown && kinds[descriptor] != kDescriptor) return false;
            kinds[descriptor] = kDescriptor;
            const int next = m_records[descriptor].raw.f4;
            // A descriptor that links to itself ends the chain just as a link of 0 does.
            descriptor = next == descriptor ? 0 : next;
        }
    }
    return true;
}

// The descriptor's default unit lies in a family of units (records from the family's first, whose f1
// counts them) and its mnemonic group counts its records on the first; neither overlaps a header or a
// descriptor.
bool CScpiCommandTree::checkDescriptor(int descriptor, std::vector<std::uint8_t>& kinds) {
    const int count = static_cast<int>(m_records.size());
    const ScpiNodeRecord& raw = m_records[descriptor].raw;
    const auto takeWords = [&](int first, int size, std::uint8_t kind) {
        if (size < 1 || size > count - first) return false;
        for (int k = 0; k < size; ++k) {
            if (k > 0 && m_records[first + k].raw.f1 != 0) return false;
            // Several descriptors may name the same family or group, so a record already marked
            // with the same kind passes.
            if (kinds[first + k] != kUnknown && kinds[first + k] != kind) return false;
            kinds[first + k] = kind;
        }
        return true;
    };
    if (raw.f1 != 0) {
        const int unit = raw.f1;
        if (unit < 0 || unit >= count) return false;
        int first = unit;
        // Only a family's first record has a nonzero f1, so walk back to it: for default unit 12
        // with f1 of 0 in 12 and 11 and 4 in 10, the family is records 10 to 13.
        while (first >= 0 && m_records[first].raw.f1 == 0) {
            if (kinds[first] == kHeader || kinds[first] == kDescriptor) return false;
            --first;
        }
        if (first < 0 || kinds[first] == kHeader || kinds[first] == kDescriptor) return false;
        const int size = m_records[first].raw.f1;
        if (first + size <= unit || !takeWords(first, size, kUnit)) return false;
        // Stored on each member, so that findWord can search the whole family from whichever unit
        // is the default.
        for (int k = 0; k < size; ++k) {
            m_records[first + k].familyFirst = first;
            m_records[first + k].familyCount = size;
        }
    }
    if (raw.f3 != 0) {
        const int group = raw.f3;
        if (group < 0 || group >= count || !takeWords(group, m_records[group].raw.f1, kMnemonic)) return false;
    }
    return true;
}
