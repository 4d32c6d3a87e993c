#pragma once
// The forms the command tables are made of: each serves one way of calling a command through one
// accessor, or through an algorithm of its own where a command has one.

#include <span>

#include "ScpiCommandTable.h"

namespace scpi_form {

// Through the accessors, on the row's path. A setting without a parameter gives -100.
int SetMnemonic(ScpiCommandContext& context);  // the mnemonic's spelling through the mnemonic table
int GetMnemonic(ScpiCommandContext& context);
int SetBoolean(ScpiCommandContext& context);
int GetBoolean(ScpiCommandContext& context);
int GetAvailable(ScpiCommandContext& context);
int GetEnumNumber(ScpiCommandContext& context);
int SetInt32Limit(ScpiCommandContext& context);
int GetInt32(ScpiCommandContext& context);
int GetInt32Limit(ScpiCommandContext& context);
int SetDouble(ScpiCommandContext& context);
int GetDouble(ScpiCommandContext& context);
int GetDoubleLimit(ScpiCommandContext& context);
int GetString(ScpiCommandContext& context);
// The element of a string array that the first header suffix selects (INFO{1:99}; none: the first).
int GetStringElement(ScpiCommandContext& context);
// The element count of a string array.
int GetElementCount(ScpiCommandContext& context);

// Shared by the player and the generator.
// Exactly one parameter, the name of a file in the media folder: -256 when there is none of that name,
// else the absolute name written.
int SetPlayFile(ScpiCommandContext& context);
// Written only while "Command" holds 0 or 2, else -221.
int SetSeekTime(ScpiCommandContext& context);
// ASCii: the text of the row's path; BINary: the bytes of its second path as one definite-length block.
int QueryEdid(ScpiCommandContext& context);
// OFF, F4_3, F16_9 as 0, 1, 2; the query answers "F16_" for 2, four characters as the original has it.
int SetScartFormat(ScpiCommandContext& context);
int GetScartFormat(ScpiCommandContext& context);

// An enumeration set by a few mnemonics and answered by a fixed text for each value.
struct CodedValue {
    ULONG mnemonicId;
    long value;
    const char* answer;
};
// Another mnemonic, and a value the list lacks, give -100.
int SetCoded(ScpiCommandContext& context, std::span<const CodedValue> values);
int GetCoded(ScpiCommandContext& context, std::span<const CodedValue> values);

}  // namespace scpi_form
