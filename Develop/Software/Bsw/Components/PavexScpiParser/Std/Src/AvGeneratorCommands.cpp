// The commands below AVGenerator: audio channels, level, resolution and sampling rate, play control, pixel
// shift, play file and frame position, video levels, clipping and frame rate, the EDID read-out and the
// outputs as the generator sees them.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "ScpiCommandForms.h"
#include "ScpiDirectReads.h"
#include "ScpiParameterAccess.h"
#include "ScpiParameterRecord.h"

namespace {

using namespace scpi_form;

// Upper bound for the channel suffix. The channel number is appended to the path, so each channel
// up to this one needs its own database entry.
constexpr int kChannelCount = 8;

// FREQuency:CH{1:8}: the row's path takes the channel of the first header suffix (none typed: 1).
template <ScpiCommandForm form>
int OnChannel(ScpiCommandContext& context) {
    // The suffix index counts from 0. CH3 arrives as 2 and becomes channel 3, giving the path
    // "AVGenerator:Audio:Ch3"; index 8 becomes 9 and is refused.
    const long channel = static_cast<long>(context.call.suffixIndexes[0]) + 1;
    if (channel < 1 || channel > kChannelCount) return scpi_result::kSuffixOutOfRange;
    // The path must be complete before the wrapped form runs, because the form works on
    // context.path. The channel is appended in place, so this may happen only once per call.
    context.path += std::to_string(channel);
    return form(context);
}

// A setting whose MINimum, MAXimum and DEFault stand for fixed values, and the query+ that answers them.
struct FixedLimits {
    // The three values are in the unit of their user: enumeration values when setFixed writes
    // them, the answered number when getFixedLimit prints them. A setting where the two differ
    // needs two sets.
    long minimum;
    long maximum;
    long defaultValue;
    int upDownResult;      // what UP and DOWN give
    int queryNumericResult;  // what a number gives in place of MINimum, MAXimum or DEFault
};

constexpr FixedLimits kAllocationLimits{0, 31, 0, scpi_result::kInvalidCharacterData, scpi_result::kNumericNotAllowed};
constexpr FixedLimits kResolutionLimits{16, 24, 16, scpi_result::kInvalidCharacterData,
                                        scpi_result::kNumericNotAllowed};
// As enumeration values 1 and 3; the query+ answers the rates.
constexpr FixedLimits kSamplingLimits{1, 3, 3, scpi_result::kNotHandled, scpi_result::kNotHandled};
// Used by the query, while kSamplingLimits serves the setting: MAXimum writes the enumeration
// value 3, and asking for MAXimum answers 48000. Both sets must name the same rates.
constexpr FixedLimits kSamplingRateLimits{32000, 48000, 48000, scpi_result::kNotHandled, scpi_result::kNotHandled};
// These are indexes into kFrameRates, used for setting only. DEFault writes 2, which is 25 Hz,
// whereas the query works out its limits from the database in GetFrameRateLimit.
constexpr FixedLimits kFrameRateLimits{0, 10, 2, scpi_result::kNotHandled, scpi_result::kNotHandled};

// The value a mnemonic stands for; false with the error number for another mnemonic.
bool limitValue(const FixedLimits& limits, ULONG mnemonicId, long& value, int& result) {
    // On success result is left as it was, and on failure value is, so callers may use value only
    // after true.
    switch (mnemonicId) {
    case kScpiMnemonicMinimum: value = limits.minimum; return true;
    case kScpiMnemonicMaximum: value = limits.maximum; return true;
    case kScpiMnemonicDefault: value = limits.defaultValue; return true;
    case kScpiMnemonicUp:
    case kScpiMnemonicDown: result = limits.upDownResult; return false;
    default: result = scpi_result::kInvalidCharacterData; return false;
    }
}

// Writes the enumeration value a setting parameter gives: a number through valueOf (false: its error
// number), a mnemonic through the limits. Another kind of parameter writes nothing and gives 0.
template <class ValueOf>
int setFixed(ScpiCommandContext& context, const FixedLimits& limits, ValueOf&& valueOf) {
    // Without a parameter there is nothing to set, and the command is reported as not handled.
    const BT_SCPI_PARAMETER* pFirst = context.First();
    if (pFirst == nullptr) return scpi_result::kNotHandled;
    long value = 0;
    int result = scpi_result::kOk;
    if (pFirst->eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
        // valueOf checks the number and turns it into the enumeration value. Nothing after it
        // tests the range again, so each caller's lambda must refuse whatever the database should
        // not receive.
        if (!valueOf(*pFirst, value, result)) return result;
    } else if (pFirst->eParamType == eBT_SCPI_PARAMTYPE_CHAR) {
        // Mnemonics skip valueOf, so the limits themselves must be values the setting accepts.
        if (!limitValue(limits, pFirst->udwSubServiceID, value, result)) return result;
    } else {
        return scpi_result::kOk;
    }
    // Settings are written through the partner's control interface, while the read functions below
    // use its navigation interface.
    return ::SetEnumValue(context.partner.control, context.path.c_str(), value);
}

// The counterpart of setFixed for the query+ form. It answers from the constants alone and never
// reads the database, so the limits do not follow the instrument's state.
int getFixedLimit(ScpiCommandContext& context, const FixedLimits& limits) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    if (pFirst == nullptr) return scpi_result::kNotHandled;
    // A number asks for no limit, so it is refused with the code chosen for this setting:
    // kNumericNotAllowed for allocation and resolution, kNotHandled for the sampling rate.
    if (pFirst->eParamType == eBT_SCPI_PARAMTYPE_NUMB) return limits.queryNumericResult;
    long value = 0;
    int result = scpi_result::kOk;
    if (!limitValue(limits, pFirst->udwSubServiceID, value, result)) return result;
    context.Message().WriteText(std::to_string(value).c_str());
    return scpi_result::kOk;
}

// CALLocation: a channel allocation from 0 to 31.
int SetAllocation(ScpiCommandContext& context) {
    return setFixed(context, kAllocationLimits, [](const BT_SCPI_PARAMETER& parameter, long& value, int& result) {
        std::int32_t number = 0;
        // The parse comes first, so number is compared only after a successful conversion. 31 is
        // accepted; 32, -1 and text that is no integer all give kOutOfRange.
        if (!ScpiParseInt32(ScpiParameterText(parameter), number) || number < 0 || number > kAllocationLimits.maximum) {
            result = scpi_result::kOutOfRange;
            return false;
        }
        // The allocation number is itself the enumeration value, so it is written unchanged.
        value = number;
        return true;
    });
}

int GetAllocationLimit(ScpiCommandContext& context) {
    return getFixedLimit(context, kAllocationLimits);
}

// RESolution: 16, 20 or 24 bits, the enumeration value being the bit count.
int SetResolution(ScpiCommandContext& context) {
    return setFixed(context, kResolutionLimits, [](const BT_SCPI_PARAMETER& parameter, long& value, int& result) {
        std::int32_t bits = 0;
        // The limits 16 and 24 do not describe a full range: 18 lies between them and is still
        // refused, because only three bit counts exist.
        if (!ScpiParseInt32(ScpiParameterText(parameter), bits) || (bits != 16 && bits != 20 && bits != 24)) {
            result = scpi_result::kOutOfRange;
            return false;
        }
        value = bits;
        return true;
    });
}

int GetResolutionLimit(ScpiCommandContext& context) {
    return getFixedLimit(context, kResolutionLimits);
}

// SAMPling:RATE: 32, 44.1 or 48 kHz as the enumeration values 1, 2, 3.
constexpr std::array<long, 3> kSamplingRates{32000, 44100, 48000};

// Works with hertz on input and with positions on output, so the order of kSamplingRates defines
// which enumeration value is written.
int SetSamplingRate(ScpiCommandContext& context) {
    return setFixed(context, kSamplingLimits, [](const BT_SCPI_PARAMETER& parameter, long& value, int& result) {
        // Fractions of a hertz are dropped before the comparison, so 44100.7 still counts as
        // 44100. After that the match is exact and no nearest rate is chosen.
        const double hertz = std::trunc(ScpiFrequencyInHertz(parameter));
        for (std::size_t k = 0; k < kSamplingRates.size(); ++k) {
            if (hertz == static_cast<double>(kSamplingRates[k])) {
                // Enumeration values start at 1, the array at 0: 44100 is found at k = 1 and
                // written as 2.
                value = static_cast<long>(k) + 1;
                return true;
            }
        }
        result = scpi_result::kNotHandled;
        return false;
    });
}

// Reverses SetSamplingRate by looking the stored value up in the same array, so 2 answers "44100".
// A value outside 1 to 3 leaves the message without text but still returns kOk.
int GetSamplingRate(ScpiCommandContext& context) {
    long value = 0;
    const int result = ScpiReadEnum(context.partner.navigation, context.path.c_str(), value);
    if (result != scpi_result::kOk) return result;
    // Another value answers nothing.
    if (value >= 1 && value <= static_cast<long>(kSamplingRates.size())) {
        // The range test above protects this index, since 0 would turn into -1 and then into a
        // huge size_t.
        context.Message().WriteText(std::to_string(kSamplingRates[static_cast<std::size_t>(value - 1)]).c_str());
    }
    return scpi_result::kOk;
}

int GetSamplingRateLimit(ScpiCommandContext& context) {
    return getFixedLimit(context, kSamplingRateLimits);
}

// FRAMerate: the eleven rates in hundredths of a hertz, by enumeration value.
constexpr std::array<long, 11> kFrameRates{2397, 2400, 2500, 2997, 3000, 5000, 5994, 6000, 10000, 11988, 12000};
// Carries the DBRemoteGroup prefix that the table rows leave out, because it is read directly and
// not through context.path.
constexpr const char* kVideoFormat = "DBRemoteGroup:AVGenerator:VideoFormat";

int SetFrameRate(ScpiCommandContext& context) {
    return setFixed(context, kFrameRateLimits, [](const BT_SCPI_PARAMETER& parameter, long& value, int& result) {
        // Scaling to hundredths lets the rates be compared as whole numbers. 23.976 Hz becomes
        // 2397.6, is cut to 2397 and matches index 0.
        const double hundredths = std::trunc(ScpiFrequencyInHertz(parameter) * 100);
        for (std::size_t k = 0; k < kFrameRates.size(); ++k) {
            if (hundredths == static_cast<double>(kFrameRates[k])) {
                // Unlike the sampling rates, these enumeration values start at 0, so the index is
                // written without adding 1.
                value = static_cast<long>(k);
                return true;
            }
        }
        result = scpi_result::kNotHandled;
        return false;
    });
}

// The lowest and highest rate the database lets be chosen; false when none.
int validFrameRates(ScpiCommandContext& context, double& lowest, double& highest, bool& bAny) {
    // lowest and highest are written only when a valid rate turns up, so the caller must look at
    // bAny before using them.
    bAny = false;
    for (std::size_t k = 0; k < kFrameRates.size(); ++k) {
        bool bValid = false;
        const int result =
            ScpiReadValidity(context.partner.navigation, context.path.c_str(), static_cast<long>(k), bValid);
        // One failed read ends the search, because limits taken from part of the list could be
        // wrong.
        if (result != scpi_result::kOk) return result;
        if (!bValid) continue;
        const double rate = static_cast<double>(kFrameRates[k]) / 100;
        // Relies on kFrameRates being in ascending order: the first valid rate is the lowest, and
        // the last one to overwrite highest is the highest. Inserting a rate out of order would
        // break both.
        if (!bAny) lowest = rate;
        highest = rate;
        bAny = true;
    }
    return scpi_result::kOk;
}

// The rate a video format names ("1920x1080i 25Hz"): the word before its last "Hz".
bool formatRate(const std::string& format, double& rate) {
    const std::size_t hertz = format.rfind("Hz");
    // The test for 0 matters because hertz - 1 below would wrap round and make rfind search the
    // whole string.
    if (hertz == std::string::npos || hertz == 0) return false;
    const std::size_t blank = format.rfind(' ', hertz - 1);
    if (blank == std::string::npos) return false;
    // In "1920x1080i 25Hz" the blank is at 10 and "Hz" at 13, so two characters from position 11
    // are taken: "25".
    rate = ScpiParseDouble(format.substr(blank + 1, hertz - blank - 1));
    return true;
}

// MINimum and MAXimum come from the rates the database currently allows. DEFault first tries the
// rate in the name of the current video format and uses the allowed rates only when that name
// holds none.
int GetFrameRateLimit(ScpiCommandContext& context) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    if (pFirst == nullptr || pFirst->eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
    const ULONG which = pFirst->udwSubServiceID;
    // UP and DOWN are character parameters too, but they name no limit and are turned away here.
    if (which != kScpiMnemonicMinimum && which != kScpiMnemonicMaximum && which != kScpiMnemonicDefault) {
        return scpi_result::kNotHandled;
    }
    if (which == kScpiMnemonicDefault) {
        std::string format;
        const int result = ScpiReadString(context.partner.navigation, kVideoFormat, format);
        if (result != scpi_result::kOk) return result;
        double rate = 0;
        // A name without a readable rate is no error: control falls through to the search over the
        // valid rates.
        if (formatRate(format, rate)) {
            context.Message().WriteNumber(rate, 'f', 2);
            return scpi_result::kOk;
        }
    }
    double lowest = 0;
    double highest = 0;
    bool bAny = false;
    const int result = validFrameRates(context, lowest, highest, bAny);
    if (result != scpi_result::kOk) return result;
    // With no rate allowed, lowest and highest still hold their starting 0, which must not be
    // answered as a limit.
    if (!bAny) return scpi_result::kOutOfRange;
    // The fallback default is 25 Hz unless every allowed rate is higher. With a lowest rate of
    // 23.97 it answers 25.00, with a lowest rate of 50 it answers 50.00.
    if (which == kScpiMnemonicDefault && lowest <= 25) {
        context.Message().WriteText("25.00");
    } else {
        context.Message().WriteNumber(which == kScpiMnemonicMaximum ? highest : lowest, 'f', 2);
    }
    return scpi_result::kOk;
}

// ADJustment: CALibrated or VARiable.
constexpr CodedValue kAdjustments[] = {{41, 0, "CAL"}, {42, 1, "VAR"}};

// Setting and query use the same kAdjustments table, so a change to a code or its text reaches
// both directions.
int SetAdjustment(ScpiCommandContext& context) {
    return SetCoded(context, kAdjustments);
}

int GetAdjustment(ScpiCommandContext& context) {
    return GetCoded(context, kAdjustments);
}

// clang-format off
const ScpiCommandRow kAvGeneratorCommands[] = {
    // s, q, path, setting, query, query+
    {19, 111, "AVGenerator:Audio:ChAlloc1To8", SetAllocation, GetEnumNumber, GetAllocationLimit},
    {20, 112, "AVGenerator:Audio:Ch", OnChannel<SetDouble>, OnChannel<GetDouble>, OnChannel<GetDoubleLimit>},
    {21, 113, "AVGenerator:Audio:AudioLevel", SetDouble, GetDouble, GetDoubleLimit},
    {22, 114, "AVGenerator:Audio:Resolution", SetResolution, GetEnumNumber, GetResolutionLimit},
    {23, 115, "AVGenerator:Timing:AudioSamplingRate", SetSamplingRate, GetSamplingRate, GetSamplingRateLimit},
    {24, 116, "AVGenerator:Audio:Audio", SetMnemonic, GetMnemonic, nullptr},
    {25, 117, "Command", SetMnemonic, GetMnemonic, nullptr},
    {26, 118, "AVGenerator:Timing:Pixelshift", SetBoolean, GetBoolean, nullptr},
    {27, 119, "AVGenerator:Timing:PixelshiftHorizontal", SetInt32Limit, GetInt32, GetInt32Limit},
    {28, 120, "AVGenerator:Timing:PixelshiftVertical", SetInt32Limit, GetInt32, GetInt32Limit},
    {29, 121, "AVGenerator:AbsoluteFileName", SetPlayFile, GetString, nullptr},
    {30, 122, "AVGenerator:CurrentFrame", SetSeekTime, GetDouble, GetDoubleLimit},
    {31, 123, "AVGenerator:Video:Adjustment", SetAdjustment, GetAdjustment, nullptr},
    {32, 124, "AVGenerator:Video:ChromaAmplification", SetDouble, GetDouble, GetDoubleLimit},
    {33, 125, "AVGenerator:Video:OverallAmplificationRGB", SetDouble, GetDouble, GetDoubleLimit},
    {34, 126, "AVGenerator:Video:OverallAmplificationYcbCr", SetDouble, GetDouble, GetDoubleLimit},
    {35, 127, "AVGenerator:Video:ResolutionClipping", SetMnemonic, GetMnemonic, nullptr},
    {36, 128, "AVGenerator:Timing:VideoFrameRate", SetFrameRate, GetMnemonic, GetFrameRateLimit},
    {37, 129, "AVGenerator:Video:YLevel", SetDouble, GetDouble, GetDoubleLimit},
    {38, 130, "AVGenerator:Video:CbPbLevel", SetDouble, GetDouble, GetDoubleLimit},
    {39, 131, "AVGenerator:Video:CrPrLevel", SetDouble, GetDouble, GetDoubleLimit},
    {40, 132, "AVGenerator:Video:RLevel", SetDouble, GetDouble, GetDoubleLimit},
    {41, 133, "AVGenerator:Video:GLevel", SetDouble, GetDouble, GetDoubleLimit},
    {42, 134, "AVGenerator:Video:BLevel", SetDouble, GetDouble, GetDoubleLimit},
    {43, 135, "AVGenerator:Video:Offset", SetDouble, GetDouble, GetDoubleLimit},
    {kScpiNoId, 136, "CommandStatus", nullptr, GetMnemonic, nullptr},
    {44, 137, "DisplayData:Hdmi:EdidString", nullptr, nullptr, QueryEdid, "DisplayData:Hdmi:EdidBinary"},
    {45, 138, "DisplayData:Vga:EdidString", nullptr, nullptr, QueryEdid, "DisplayData:Vga:EdidBinary"},
    {kScpiNoId, 139, "InterfaceSettings:ComponentAvailable", nullptr, GetAvailable, nullptr},
    {46, 140, "InterfaceSettings:Component:Color", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 141, "InterfaceSettings:Component:RGBSync", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 142, "InterfaceSettings:Component:HDTVSync", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 143, "InterfaceSettings:CompositeAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 144, "InterfaceSettings:Composite:ColorSystem", nullptr, GetMnemonic, nullptr},
    {47, 145, "InterfaceSettings:Composite:MacroVision", SetBoolean, GetBoolean, nullptr},
    {48, 146, "InterfaceSettings:Composite:NtscPedestal", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 147, "InterfaceSettings:HDMIAvailable", nullptr, GetAvailable, nullptr},
    {49, 148, "InterfaceSettings:Hdmi:Dvi", SetBoolean, GetBoolean, nullptr},
    {50, 149, "InterfaceSettings:Hdmi:Hdcp", SetBoolean, GetBoolean, nullptr},
    {kScpiNoId, 150, "InterfaceSettings:SDIAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 151, "InterfaceSettings:SCARTAvailable", nullptr, GetAvailable, nullptr},
    {51, 152, "InterfaceSettings:Scart:Format", SetScartFormat, GetScartFormat, nullptr},
    {52, 153, "InterfaceSettings:Scart:MonitorInputSelect", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 154, "InterfaceSettings:TSAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 155, "InterfaceSettings:Ts:Asi", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 156, "InterfaceSettings:Ts:PacketLength", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 157, "InterfaceSettings:VGAAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 158, "InterfaceSettings:Vga:Color", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 159, "InterfaceSettings:YCAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 160, "InterfaceSettings:Yc:ColorSystem", nullptr, GetMnemonic, nullptr},
};
// clang-format on

}  // namespace

// Hands the call to the shared table runner with the AV generator as partner. In the table a null
// entry stands for a form the command does not offer: rows with kScpiNoId have no setting, and the
// EDID rows have just the query+ form along with a second path for the binary data. The s and q
// numbers must stay unique within the table, so a new command needs numbers of its own.
int HandleAvGenerator(CIecSink& sink, const ScpiCommandCall& call) {
    return RunScpiCommandTable(sink, call, eAvGeneratorPartner, kAvGeneratorCommands);
}
