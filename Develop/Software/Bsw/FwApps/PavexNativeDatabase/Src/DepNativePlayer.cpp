/*
 * Handles two independent events in one calculation. A command status that changes to 0 sets a
 * pending command back to 0; a changed file name is normalised to forward slashes and then used to
 * derive the displayed name and the status line.
 */
#include "DepNativePlayer.h"

#include <string>

#include "MediaNames.h"
#include "RuleParameters.h"

namespace {

enum Reference : long {
    kNativePlayer = 0,
    kAVGeneratorAbsoluteFileName,
    kAVGeneratorFileName,
    kCommandStatus,
    kCommand,
    kReferenceCount
};

const char* const kReferenceNames[] = {
    "NativePlayer", "AVGeneratorAbsoluteFileName", "AVGeneratorFileName", "CommandStatus", "Command", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

// "clip.avf" gives "clip", "a.b.avf" gives "b"; a name without "." gives nothing.
std::string secondToLastSection(const std::string& text, char separator) {
    const auto last = text.rfind(separator);
    if (last == std::string::npos) return {};
    // With the separator at position 0, last - 1 would wrap round to npos and search the whole
    // text, so this case is handled apart; ".avf" gives an empty result.
    const auto before = last == 0 ? std::string::npos : text.rfind(separator, last - 1);
    const auto first = before == std::string::npos ? 0 : before + 1;
    return text.substr(first, last - first);
}

}  // namespace

void DepNativePlayer::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativePlayer::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (Changed(kCommandStatus, kAnyChange) && par.EnumVal(kCommandStatus) == 0 && par.EnumVal(kCommand) != 0) {
        par.SetEnum(kCommand, 0);
    }
    if (!Changed(kAVGeneratorAbsoluteFileName, kAnyChange)) return;

    const std::string given = par.TextVal(kAVGeneratorAbsoluteFileName);
    const std::string path = ForwardSlashes(given);
    // Written back only if the slashes changed, which avoids a needless write to the parameter
    // this rule reacts to.
    if (path != given) par.SetText(kAVGeneratorAbsoluteFileName, path);
    const bool exists = MediaFileExists(path);
    const std::string fileName = LastPathSection(path);
    // An existing file shows its last path section, a missing one the text exactly as given.
    // "C:/av/clip.avf" leads to "clip.avf" and the status "clip / ---", a missing file to "--- /
    // ---".
    par.SetText(kAVGeneratorFileName, exists ? fileName : given);
    const std::string status = exists ? secondToLastSection(fileName, '.') : "---";
    par.SetText(kNativePlayer, status + " / ---");
}
