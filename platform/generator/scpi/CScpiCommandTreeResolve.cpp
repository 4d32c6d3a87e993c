/*
 * Finds the node that a typed header names and decides which command id and descriptor chain it
 * stands for. Resolve goes down one level per mnemonic with findChild, which looks through
 * optional nodes, and collects the numeric suffixes on the way. If the node reached does not serve
 * the form asked for, it moves on through optional children until one does. Only then is the
 * parameter count compared with the chain, so an unknown header is reported before a wrong number
 * of parameters. The links are followed unchecked, relying on the checks made in Create.
 */
#include <climits>

#include "generator/scpi/CScpiCommandTree.h"
#include "generator/scpi/ScpiErrors.h"

namespace {

// How many optional levels a typed mnemonic may skip, and a header may continue into: enough for any
// tree people write, and a bound on the search.
constexpr int kMaxOptionalDepth = 8;

}  // namespace

bool CScpiCommandTree::equalsUpper(std::string_view typed, const char* form, std::size_t length) {
    // An empty form matches nothing, so a record without a name can never be selected by an empty
    // mnemonic.
    if (typed.size() != length || length == 0) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = typed[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != form[i]) return false;
    }
    return true;
}

bool CScpiCommandTree::nameMatches(int record, std::string_view mnemonic) const {
    const Record& r = m_records[static_cast<std::size_t>(record)];
    return equalsUpper(mnemonic, r.shortForm, r.shortLength) || equalsUpper(mnemonic, r.longForm, r.longLength);
}

// The child of parent (-1: the roots) that the mnemonic names, directly or below optional children.
int CScpiCommandTree::findChild(int parent, std::string_view mnemonic, bool& bSuffixTyped, long long& suffix,
                                int depth) const {
    // The root group starts at record 0, whose f3 holds its size; for other parents f2 links to
    // the group, with 0 for no children.
    int first = 0;
    int size = m_records[0].raw.f3;
    if (parent >= 0) {
        first = m_records[static_cast<std::size_t>(parent)].raw.f2;
        if (first == 0) return -1;
        size = m_records[static_cast<std::size_t>(first)].raw.f3;
    }
    // Digits after the name are a suffix only for a node that takes one.
    std::size_t base = mnemonic.size();
    while (base > 0 && mnemonic[base - 1] >= '0' && mnemonic[base - 1] <= '9') --base;
    for (int node = first; node < first + size; ++node) {
        // The whole mnemonic is compared first, so a name that itself ends in digits is not split
        // into a name and a suffix.
        if (nameMatches(node, mnemonic)) {
            bSuffixTyped = false;
            return node;
        }
        const auto flags = static_cast<std::uint32_t>(m_records[static_cast<std::size_t>(node)].raw.f5);
        // OUTP2 has base 4: OUTP is compared with the node's name and 2 becomes the suffix. A
        // mnemonic of digits alone has base 0 and is not split.
        if ((flags & kScpiNodeSuffix) != 0 && base > 0 && base < mnemonic.size() &&
            nameMatches(node, mnemonic.substr(0, base))) {
            bSuffixTyped = true;
            suffix = 0;
            for (char c : mnemonic.substr(base)) {
                suffix = suffix * 10 + (c - '0');
                if (suffix > INT_MAX) break;  // out of range all the same; the digits are bounded
            }
            return node;
        }
    }
    if (depth >= kMaxOptionalDepth) return -1;
    // Optional nodes are searched only after all direct children failed, so a direct match wins
    // over one further down; among optional nodes, table order decides.
    for (int node = first; node < first + size; ++node) {
        if (!m_records[static_cast<std::size_t>(node)].bOptional) continue;
        const int found = findChild(node, mnemonic, bSuffixTyped, suffix, depth + 1);
        if (found >= 0) return found;
    }
    return -1;
}

// A negative id means that the node lacks that form. f0 is the query's id and f1 the setting's,
// but an event node has its id in f0 and no query. A query with parameters is served by either id.
bool CScpiCommandTree::serves(int node, bool bQuery, unsigned parameterCount) const {
    const ScpiNodeRecord& raw = m_records[static_cast<std::size_t>(node)].raw;
    const bool bEvent = (static_cast<std::uint32_t>(raw.f5) & kScpiNodeEvent) != 0;
    if (bEvent) return !bQuery && raw.f0 >= 0;
    if (!bQuery) return raw.f1 >= 0;
    return parameterCount == 0 ? raw.f0 >= 0 : raw.f0 >= 0 || raw.f1 >= 0;
}

int CScpiCommandTree::optionalChild(int node) const {
    const int first = m_records[static_cast<std::size_t>(node)].raw.f2;
    if (first == 0) return -1;
    const int size = m_records[static_cast<std::size_t>(first)].raw.f3;
    for (int child = first; child < first + size; ++child) {
        // The first optional child in table order is taken; later ones are not tried.
        if (m_records[static_cast<std::size_t>(child)].bOptional) return child;
    }
    return -1;
}

int CScpiCommandTree::chainLength(int firstDescriptor) const {
    int length = 0;
    int descriptor = firstDescriptor;
    // A chain ends at 0 or at a record that links to itself; the bound matches the one
    // checkHeaders enforces.
    while (descriptor != 0 && length < static_cast<int>(kScpiMaxParameters)) {
        ++length;
        const int next = m_records[static_cast<std::size_t>(descriptor)].raw.f4;
        descriptor = next == descriptor ? 0 : next;
    }
    return length;
}

int CScpiCommandTree::Resolve(const ScpiProgramUnit& unit, Command& command) const {
    command = Command{};
    // -1 makes the first findChild search the roots, and stays only if the unit has no mnemonics.
    int node = -1;
    int suffixSlot = 0;
    for (unsigned level = 0; level < unit.mnemonicCount; ++level) {
        bool bSuffixTyped = false;
        long long suffix = 0;
        const int found = findChild(node, unit.mnemonics[level], bSuffixTyped, suffix, 0);
        if (found < 0) return scpi_error::kUndefinedHeader;
        node = found;
        if ((static_cast<std::uint32_t>(m_records[static_cast<std::size_t>(node)].raw.f5) & kScpiNodeSuffix) == 0)
            continue;
        // 0 stands for "none typed", so a typed 0 cannot be handed on.
        if (bSuffixTyped && (suffix < 1 || suffix > INT_MAX)) return scpi_error::kSuffixOutOfRange;
        // A node that takes a suffix uses up a slot even when none was typed: with two such nodes
        // and only the second given as 3, the suffixes are 0 and 3. Suffixes beyond the last slot
        // are checked but not stored.
        if (suffixSlot < kScpiSuffixCount) command.suffixes[suffixSlot] = static_cast<LONG>(suffix);
        ++suffixSlot;
    }
    if (node < 0) return scpi_error::kUndefinedHeader;
    // A header may stop above the node that holds its command, as when only an optional child has
    // the setting. Each round goes one level down, at most kMaxOptionalDepth times.
    for (int depth = 0; !serves(node, unit.bQuery, unit.parameterCount); ++depth) {
        node = depth < kMaxOptionalDepth ? optionalChild(node) : -1;
        if (node < 0) return scpi_error::kUndefinedHeader;
    }

    const ScpiNodeRecord& raw = m_records[static_cast<std::size_t>(node)].raw;
    command.node = node;
    command.bQuery = unit.bQuery;
    command.firstDescriptor = raw.f4;
    // serves has accepted the node, so whichever id is picked here is not negative.
    if (unit.bQuery && unit.parameterCount > 0 && raw.f1 >= 0)
        command.commandId = static_cast<ULONG>(raw.f1);  // a query with parameters goes out with the setting id
    else if (unit.bQuery || (static_cast<std::uint32_t>(raw.f5) & kScpiNodeEvent) != 0)
        command.commandId = static_cast<ULONG>(raw.f0);
    else
        command.commandId = static_cast<ULONG>(raw.f1);

    const int length = chainLength(raw.f4);
    if (static_cast<int>(unit.parameterCount) > length) return scpi_error::kParameterNotAllowed;
    // A query may leave out all its parameters, a setting only when its chain is empty.
    if (unit.parameterCount == 0) return unit.bQuery || length == 0 ? 0 : scpi_error::kMissingParameter;
    // The list may end only after a descriptor that says so.
    int descriptor = raw.f4;
    // From the first descriptor, n parameters take n - 1 steps. The count is at most the chain's
    // length, so the walk stops on the last descriptor at the latest and needs no end test.
    for (unsigned i = 1; i < unit.parameterCount; ++i) {
        const int next = m_records[static_cast<std::size_t>(descriptor)].raw.f4;
        descriptor = next;
    }
    // A nonzero f2 lets the list end here: if only the second and third of three descriptors have
    // it, one parameter is too few and two are enough.
    if (m_records[static_cast<std::size_t>(descriptor)].raw.f2 == 0) return scpi_error::kMissingParameter;
    return 0;
}
