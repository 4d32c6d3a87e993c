#include "DepAVPlayerCheckSettings.h"

#include "RuleParameters.h"

namespace {

enum Reference : long { kColorSystem = 0, kReferenceCount = 10 };

const char* const kReferenceNames[] = {
    "ColorSystem", "Hdcp",            "DataChannel", "Dvi", "CECSelect", "CECList", "DataChannelInfo",
    "Resolution",  "EDH",             "EmbeddedAudio", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

}  // namespace

void DepAVPlayerCheckSettings::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepAVPlayerCheckSettings::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    [[maybe_unused]] const CDbParEnumScalar colorSystem = par.Enum(kColorSystem);
}
