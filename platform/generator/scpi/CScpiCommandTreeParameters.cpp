/*
 * Turns the data elements of a parsed unit into parameter records, one descriptor of the command's
 * chain per element. BuildParameters clears the records and walks the chain, and buildParameter
 * checks the element's kind against the descriptor's type bits before it fills the record. Units
 * and character data are both looked up by findWord, over a unit family or a mnemonic group. The
 * command must come from a successful Resolve, which has made sure that the chain is long enough;
 * whoever calls BuildParameters must call ReleaseParameters afterwards, also on failure.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "generator/scpi/CScpiBlockData.h"
#include "generator/scpi/CScpiCommandTree.h"
#include "generator/scpi/ScpiDecimalNumber.h"
#include "generator/scpi/ScpiErrors.h"

namespace {

bool isBlankByte(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as blanks.
    return static_cast<unsigned char>(c) <= 0x20;
}

// Copies text into the record's buffer with its terminator; the reader bounded every text that gets here.
void setText(BT_SCPI_PARAMETER& parameter, std::string_view text) {
    // One byte is kept for the terminator, which the reported length leaves out.
    const std::size_t length = std::min(text.size(), sizeof parameter.uchAsciiBuf - 1);
    std::memcpy(parameter.uchAsciiBuf, text.data(), length);
    parameter.uchAsciiBuf[length] = 0;
    parameter.udwAsciiBufLen = static_cast<ULONG>(length);
}

// What a number also takes in place of a value, whatever its descriptor's group: UP, DOWN, MINimum,
// MAXimum and DEFault with their ids of the mnemonic list; 0 for another word.
ULONG numericMnemonicId(std::string_view typed) {
    struct Word {
        std::string_view shortForm;
        std::string_view longForm;
        ULONG id;
    };
    constexpr Word kWords[] = {
        {"UP", "UP", 4}, {"DOWN", "DOWN", 5}, {"MIN", "MINIMUM", 6}, {"MAX", "MAXIMUM", 7}, {"DEF", "DEFAULT", 8},
    };
    std::string upper(typed);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (const Word& word : kWords) {
        // Whole words only: "min" and "MINIMUM" give 6, while "MINI" matches neither form.
        if (upper == word.shortForm || upper == word.longForm) return word.id;
    }
    return 0;
}

}  // namespace

int CScpiCommandTree::findWord(int first, int count, std::string_view typed) const {
    // Full matches are tried over the whole range first, so a word typed exactly wins over another
    // that merely shares its first four characters.
    for (int record = first; record < first + count; ++record) {
        if (nameMatches(record, typed)) return record;
    }
    // A word of more than four capitals is answered in its first four (R16_9 as R16_), and a client that
    // sends an answer back must be understood; unless two words of the group begin alike.
    int found = -1;
    for (int record = first; record < first + count; ++record) {
        const Record& word = m_records[static_cast<std::size_t>(record)];
        if (word.shortLength <= kScpiShortFormLength || !equalsUpper(typed, word.shortForm, kScpiShortFormLength))
            continue;
        // With R16_9 and R16_3 in one group, R16_ could mean either and is refused.
        if (found >= 0) return -1;
        found = record;
    }
    return found;
}

int CScpiCommandTree::BuildParameters(const ScpiProgramUnit& unit, const Command& command,
                                      BT_SCPI_PARAMETER* pParameters) const {
    // All records are cleared before the first is built, so after an early error ReleaseParameters
    // can run over the full count and finds null in those not reached.
    for (unsigned i = 0; i < unit.parameterCount; ++i) std::memset(&pParameters[i], 0, sizeof pParameters[i]);
    int descriptor = command.firstDescriptor;
    for (unsigned i = 0; i < unit.parameterCount; ++i) {
        const int error = buildParameter(unit.parameters[i], descriptor, pParameters[i]);
        if (error != 0) return error;
        // The descriptor is used as an index without a test for 0; Resolve has refused more
        // parameters than the chain has descriptors.
        const int next = m_records[static_cast<std::size_t>(descriptor)].raw.f4;
        descriptor = next == descriptor ? 0 : next;
    }
    return 0;
}

void CScpiCommandTree::ReleaseParameters(BT_SCPI_PARAMETER* pParameters, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        if (pParameters[i].pIBlockData != nullptr) pParameters[i].pIBlockData->Release();
        // Cleared so that a second call does not release the same block twice.
        pParameters[i].pIBlockData = nullptr;
    }
}

int CScpiCommandTree::buildParameter(const ScpiDataElement& element, int descriptor,
                                     BT_SCPI_PARAMETER& parameter) const {
    const ScpiNodeRecord& raw = m_records[static_cast<std::size_t>(descriptor)].raw;
    // A bit mask: one descriptor may accept several kinds of data, for example a number or a word.
    const auto types = static_cast<std::uint32_t>(raw.f0);
    switch (element.kind) {
    case ScpiDataKind::Decimal: {
        if ((types & kScpiTypeNumeric) == 0) return scpi_error::kDataTypeError;
        parameter.eParamType = eBT_SCPI_PARAMTYPE_NUMB;
        std::string number;
        for (char c : element.text) {
            // Blanks inside the number are dropped, so "1.5 E3" reaches the handler as "1.5E3".
            if (!isBlankByte(c)) number += c;
        }
        // A handler reading it would get infinity, or worse, where the client meant a number too large.
        if (ScpiDecimalExceedsDouble(number)) return scpi_error::kDataOutOfRange;
        setText(parameter, number);
        const int defaultUnit = raw.f1;
        // Without a typed unit the record carries the default unit's id, or 0 when the descriptor
        // has no unit.
        if (element.suffix.empty()) {
            parameter.bIsDefaultUnit = VARIANT_TRUE;
            parameter.udwSuffixID =
                defaultUnit != 0 ? static_cast<ULONG>(m_records[static_cast<std::size_t>(defaultUnit)].raw.f0) : 0;
        } else {
            if (defaultUnit == 0) return scpi_error::kInvalidSuffix;
            const Record& unitRecord = m_records[static_cast<std::size_t>(defaultUnit)];
            // The default unit only leads to its family; the typed unit may be any member, before
            // or after the default in the table.
            const int unit = findWord(unitRecord.familyFirst, unitRecord.familyCount, element.suffix);
            if (unit < 0) return scpi_error::kInvalidSuffix;
            parameter.bIsDefaultUnit = VARIANT_FALSE;
            parameter.udwSuffixID = static_cast<ULONG>(m_records[static_cast<std::size_t>(unit)].raw.f0);
        }
        parameter.sdwActualUnitID = static_cast<LONG>(parameter.udwSuffixID);
        return 0;
    }
    case ScpiDataKind::Character: {
        if ((types & kScpiTypeCharacter) == 0) return scpi_error::kDataTypeError;
        const int group = raw.f3;
        const int word = group != 0 ? findWord(group, m_records[static_cast<std::size_t>(group)].raw.f1, element.text) : -1;
        ULONG id = 0;
        if (word >= 0)
            id = static_cast<ULONG>(m_records[static_cast<std::size_t>(word)].raw.f0);
        else if ((types & kScpiTypeNumeric) != 0)
            id = numericMnemonicId(element.text);
        // An id of 0 is an error only when no group word matched, since a word of the group may
        // itself have the id 0.
        if (word < 0 && id == 0) return scpi_error::kInvalidCharacterData;
        parameter.eParamType = eBT_SCPI_PARAMTYPE_CHAR;
        parameter.udwSubServiceID = id;
        // The text is kept as typed, in its own letter case and length; the id tells which word
        // was meant.
        setText(parameter, element.text);
        return 0;
    }
    case ScpiDataKind::String: {
        if ((types & kScpiTypeString) == 0) return scpi_error::kDataTypeError;
        parameter.eParamType = eBT_SCPI_PARAMTYPE_STRG;
        std::string text;
        for (std::size_t i = 0; i < element.text.size(); ++i) {
            text += element.text[i];
            // With the quote character ", the text a""b becomes a"b: the first quote is copied and
            // the second skipped.
            if (element.text[i] == element.quote) ++i;  // a doubled quote stands for one
        }
        setText(parameter, text);
        return 0;
    }
    case ScpiDataKind::Block: {
        if ((types & kScpiTypeBlock) == 0) return scpi_error::kDataTypeError;
        parameter.eParamType = eBT_SCPI_PARAMTYPE_BLOCK;
        // The record holds the reference until ReleaseParameters; on null there is nothing to give
        // back.
        parameter.pIBlockData = CScpiBlockData::Create(element.text);
        if (parameter.pIBlockData == nullptr) return scpi_error::kTooMuchData;
        parameter.udwBlockLen = static_cast<ULONG>(element.text.size());
        return 0;
    }
    case ScpiDataKind::NonDecimal:
        // Refused whatever the descriptor's type bits say.
        break;
    }
    return scpi_error::kDataTypeError;
}
