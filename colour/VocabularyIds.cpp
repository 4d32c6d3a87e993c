#include "VocabularyIds.h"

namespace tintoric::VocabularyIds {

int illuminantNameId(int code) {
    // Codes 0 .. 17 in order; the ids were handed out as illuminants were added, so they do not follow
    // the codes.
    static constexpr int kByCode[] = {kNoObserver, 22700, 22701, 22702, 22703, 22704, 22705, 22706, 22707,
                                      22708,       22709, 22710, 22713, 22714, 22715, 22711, 22716, 22717};
    if (code >= 0 && code < static_cast<int>(sizeof kByCode / sizeof kByCode[0]))
        return kByCode[code];
    switch (code) {
    case 101: return 22712;
    case 102: return 22718;
    case 103: return 22719;
    default: return 0;
    }
}

}  // namespace tintoric::VocabularyIds
