// Captions of the property ids and the display texts of their coded values.

#include <cstdint>
#include <limits>
#include <span>

#include "Devolux.h"
#include "DevoluxIds.h"
#include "DevoluxText.h"
#include "PropertyCaptions.h"
#include "win32/Module.h"

namespace {

using namespace devolux_ids;

// Values first to last of a property read as the words firstWord, firstWord + 1, ...
struct WordRange {
    int property;
    int first;
    int last;
    UINT firstWord;
};

constexpr WordRange kWordRanges[] = {
    {kPropVariation, 1000, 1000, 23101}, {kPropVariation, 1001, 1001, 23102},
    {kPropVariation, 2000, 2000, 23103}, {kPropVariation, 2001, 2001, 23104},
    // Groups: the specular words name 101 and 102; the bank words both the old and the new bank ids.
    {kPropGroup, 101, 101, 22201}, {kPropGroup, 102, 102, 22202},
    {kPropGroup, 201, 203, 22900}, {kPropGroup, 501, 505, 22900},
    {kPropMeasurementType, 1, 3, 22101},
    {kPropGeometry, 1, 4, 22001},
    {kPropSpecular, 1, 4, 22201},
    {kPropAngle, 1, 1, 22301}, {kPropAngle, 2, 2, 22303}, {kPropAngle, 3, 3, 22302},
    {kPropAngle, 4, 8, 22304}, {kPropAngle, 11, 11, 22311}, {kPropAngle, 14, 14, 22314},
    {kPropAngle, 21, 24, 22121},
    {kPropUv, 1, 3, 22601}, {kPropUv, 4, 4, 22605}, {kPropUv, 5, 5, 22604}, {kPropUv, 6, 6, 22607},
    {kPropUv, 7, 7, 22606}, {kPropUv, 8, 8, 22608},
    {kPropSpeed, 1, 1, 22501}, {kPropSpeed, 2, 2, 22504}, {kPropSpeed, 3, 3, 22502}, {kPropSpeed, 4, 4, 22503},
    {kPropSpeed, 5, 12, 22505}, {kPropSpeed, 13, 13, 22514}, {kPropSpeed, 14, 14, 22513},
    {kPropMode, 1, 8, 22401},
    {kPropCalMode, 1, 9, 22650}, {kPropCalMode, 21, 24, 22670},
    {kPropObserver, 2, 2, 22730}, {kPropObserver, 10, 10, 22731},
    {kPropObserver, 90, 90, 22115}, {kPropObserver, 91, 91, 22116},
    {kPropIlluminant1, 0, 0, 22740}, {kPropIlluminant1, 1, 11, 22700}, {kPropIlluminant1, 12, 12, 22713},
    {kPropIlluminant1, 13, 13, 22714}, {kPropIlluminant1, 14, 14, 22715}, {kPropIlluminant1, 15, 15, 22711},
    {kPropIlluminant1, 16, 16, 22716}, {kPropIlluminant1, 17, 17, 22717}, {kPropIlluminant1, 101, 101, 22712},
    {kPropIlluminant1, 102, 102, 22718}, {kPropIlluminant1, 103, 103, 22719},
    {kPropLens, 1, 1, 22111}, {kPropLens, 2, 2, 22112}, {kPropLens, 3, 3, 22114}, {kPropLens, 4, 4, 22115},
    {kPropLens, 5, 5, 22116}, {kPropLens, 6, 6, 22117}, {kPropLens, 7, 7, 22113}, {kPropLens, 8, 8, 22118},
    {kPropLens, 9, 9, 22119}, {kPropLens, 10, 10, 22120}, {kPropLens, 11, 11, 22125},
    {kPropNd, 0, 0, 22740}, {kPropNd, 15, 15, 22180}, {kPropNd, 16, 16, 22181},
    {kPropBuiltInNd, 0, 2, 22104},
    {kPropWarning, 90, 90, 22115}, {kPropWarning, 91, 91, 22116},
};

// Group values that read as fixed texts.
struct GroupText {
    int value;
    const char* text;
};
constexpr GroupText kGroupTexts[] = {{301, "UV100"}, {302, "UV0"}, {303, "UVadj"}, {401, "White"}, {402, "Black"}};

// UV settings that combine two filters.
struct UvPair {
    int value;
    UINT first;
    UINT second;
};
constexpr UvPair kUvPairs[] = {
    {12, 22601, 22602}, {13, 22601, 22603}, {14, 22602, 22605}, {15, 22602, 22604},
    {16, 22603, 22607}, {17, 22603, 22606}, {18, 22602, 22608},
};

constexpr int kSyncInternal = 3;

UINT wordOf(int property, int value) {
    // The second illuminant shares the words of the first.
    const int looked = property == kPropIlluminant2 ? kPropIlluminant1 : property;
    for (const WordRange& range : kWordRanges) {
        if (range.property == looked && value >= range.first && value <= range.last) {
            return range.firstWord + static_cast<UINT>(value - range.first);
        }
    }
    return 0;
}

}  // namespace

CString Devolux::ownText(UINT id) const { return id == 0 ? CString() : loadModuleText(thisModule(), id); }

CString Devolux::wordText(UINT id) const { return id == 0 ? CString() : loadModuleText(m_wordLibrary, id); }

void Devolux::getPropertyIndexString(int id, CString& caption) {
    caption.Empty();
    // The calibration mode goes without a caption here, though the property lists caption it.
    if (id == kPropCalMode) {
        return;
    }
    caption = ownText(propertyCaptionId(id));
}

void Devolux::getPropertyStatusString(int id, int value, CString& text) {
    text.Empty();
    if (const UINT word = wordOf(id, value); word != 0) {
        text = wordText(word);
        return;
    }
    switch (id) {
    case kPropGroup:
        for (const GroupText& group : kGroupTexts) {
            if (group.value == value) {
                text = group.text;
            }
        }
        break;
    case kPropUv:
        for (const UvPair& pair : kUvPairs) {
            if (pair.value == value) {
                text = wordText(pair.first) + " + " + wordText(pair.second);
            }
        }
        break;
    case kPropSpeed: {
        const CString manual = wordText(wordOf(kPropSpeed, kSpeedManual));
        if (const std::int64_t code = -static_cast<std::int64_t>(value);
            code > std::numeric_limits<int>::max() - kVaro40ManualBase && code % 10 == kSpeedManual) {
            // A Varo-40 manual time too long for the base.
            text.Format("%s %.06lf%s", manual.GetString(), static_cast<double>(code / 10) / 1000000.0,
                        ownText(kTextSeconds).GetString());
        } else if (value > kVaro40ManualBase) {
            // Microseconds behind the speed digit.
            text.Format("%s %.06lf%s", manual.GetString(), ((value - kVaro40ManualBase) / 10) / 1000000.0,
                        ownText(kTextSeconds).GetString());
        } else if (value > kManualBase) {
            const float seconds = static_cast<float>((value - kManualBase) / 10) * 0.001F;
            text.Format("%s %.03f%s", manual.GetString(), static_cast<double>(seconds),
                        ownText(kTextSeconds).GetString());
        } else if (value > kMultiIntegrationBase) {
            text.Format("%s %.0lf", wordText(wordOf(kPropSpeed, value % kMultiIntegrationBase)).GetString(),
                        (value - 12) * 0.0001);
        } else if (value >= 15) {
            const float seconds = static_cast<float>(value / 10) * 0.01F;
            text.Format("%s %.03f%s", manual.GetString(), static_cast<double>(seconds),
                        ownText(kTextSeconds).GetString());
        }
        break;
    }
    case kPropMode:
        if (value > 10) {
            const float frequency = static_cast<float>(value / 10) * 0.01F;
            text.Format("%s %.2f%s", wordText(wordOf(kPropMode, kSyncInternal)).GetString(),
                        static_cast<double>(frequency), ownText(kTextHertz).GetString());
        }
        break;
    case kPropCalChannel:
        if (value >= 0) {
            text.Format("CH%02d", value);
        }
        break;
    case kPropIntegralTime:
        if (value != -1) {
            text.Format("%.3f", static_cast<double>(static_cast<float>(value) * 0.001F));
        }
        break;
    case kPropWarning:
        getWarningString(value, text);
        break;
    default:
        break;
    }
}

void Devolux::getWarningString(int code, CString& text) {
    const bool over = (code & 0x01) != 0;
    const bool under = (code & 0x02) != 0;
    const bool chroma = (code & 0x04) != 0;
    const bool luminance = (code & 0x08) != 0;
    const bool underexposed = (code & 0x10) != 0;
    if (over) {
        text = ownText(kTextOver) + "(";
    }
    if (under) {
        text = ownText(kTextUnder) + "(";
    }
    if (chroma) {
        text += ownText(kTextChroma);
    }
    if (luminance) {
        if (chroma) {
            text += "&&";
        }
        text += ownText(kTextLuminance);
    }
    if (underexposed) {
        text = ownText(kTextUnderexposed);
    } else if (chroma || luminance) {
        text += ")";
    } else {
        text = "------";
    }
}
