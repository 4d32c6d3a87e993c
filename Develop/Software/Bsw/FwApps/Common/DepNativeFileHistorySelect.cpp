/*
 * Brings a selection number into line with a file name. Calculate leaves a negative selection
 * alone, resets both values when the file does not exist, and otherwise looks the name up in the
 * history. It addresses parameters by index into the names from GetReferenceMap, so enum and name
 * list must keep the same order.
 */
#include "DepNativeFileHistorySelect.h"

#include <string>

#include "MediaNames.h"
#include "RuleParameters.h"

namespace {

enum Reference : long { kFileSelect = 0, kAbsoluteFileName, kFileHistoryList, kReferenceCount };

const char* const kReferenceNames[] = {"FileSelect", "AbsoluteFileName", "FileHistoryList", ""};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

}  // namespace

void DepNativeFileHistorySelect::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeFileHistorySelect::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    // A negative selection stands for a choice the user is still making.
    if (par.EnumVal(kFileSelect) < 0) return;

    const std::string name = par.TextVal(kAbsoluteFileName);
    if (!MediaFileExists(name)) {
        par.SetEnum(kFileSelect, 0);
        par.SetText(kAbsoluteFileName, "");
        return;
    }
    CDbParStringArray history = par.StringArray(kFileHistoryList);
    const long size = history.GetSize();
    // Selections count from 1, because 0 means none: history index 2 becomes selection 3. A name
    // that is not in the list leaves the selection unchanged.
    for (long index = 0; index < size; ++index) {
        if (history.ValString(index).ToUtf8() == name) {
            par.SetEnum(kFileSelect, index + 1);
            return;
        }
    }
}
