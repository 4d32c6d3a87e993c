// The commands below AVPLayer: play control, seek window, service selection and stream information, the
// EDID read-out and the outputs as the player sees them.

#include <cstdint>

#include "ScpiCommandForms.h"
#include "ScpiDirectReads.h"
#include "ScpiParameterAccess.h"
#include "ScpiParameterRecord.h"

namespace {

using namespace scpi_form;

// An index into a list (SERVice, VIDeo, AUDio:INDex): 1-based on the wire, 0-based in the database. The
// row's path is the selection, its second path the list.

int listCount(ScpiCommandContext& context, long& count) {
    // The count comes from the list under the row's second path, not from the selection's own
    // path, so a row that uses SetListIndex or GetListIndexLimit must fill its seventh column. The
    // count is read anew on each call, so a limit follows the list as it stands at that moment.
    return ScpiElementCount(context.partner.navigation, context.secondPath.c_str(), count);
}

// Turns the first parameter into a 0-based index and writes it to the row's path. A number n is
// stored as n - 1, so 3 becomes 2; MINimum and DEFault store 0; MAXimum stores the list count less
// one, so 4 for a list of five. Every refusal returns before the write at the end, which leaves
// the selection as it was.
int SetListIndex(ScpiCommandContext& context) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    // A setting without a parameter has nothing to select and is handed back as not handled.
    if (pFirst == nullptr) return scpi_result::kNotHandled;
    long index = 0;
    if (pFirst->eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
        std::int32_t position = 0;
        // The parameter arrives as text and has to parse as a 32-bit integer. INT32_MIN is refused
        // along with text that does not parse, because position - 1 below is computed in 32 bits
        // and would overflow for that one value.
        if (!ScpiParseInt32(ScpiParameterText(*pFirst), position) || position == INT32_MIN) {
            return scpi_result::kOutOfRange;
        }
        // From the wire's 1-based position to the database's 0-based index: 1 becomes 0.
        index = position - 1;
    } else if (pFirst->eParamType == eBT_SCPI_PARAMTYPE_CHAR) {
        // For a character parameter, udwSubServiceID holds the id of the mnemonic, so the choice
        // is made on ids and not on the text.
        switch (pFirst->udwSubServiceID) {
        case kScpiMnemonicMinimum:
        case kScpiMnemonicDefault: index = 0; break;
        case kScpiMnemonicMaximum: {
            long count = 0;
            // The upper limit exists only in the database. If the count can't be read, its error
            // becomes the command's result and nothing is written.
            const int result = listCount(context, count);
            if (result != scpi_result::kOk) return result;
            // The last element's 0-based index, unlike the MAXimum query in GetListIndexLimit,
            // which answers the count itself.
            index = count - 1;
            break;
        }
        // UP and DOWN have no defined step here: refused, nothing written.
        default: return scpi_result::kInvalidCharacterData;
        }
    } else {
        // Parameter types other than number and character data are not taken by this form.
        return scpi_result::kNotHandled;
    }
    // The leading :: makes lookup take the function declared in the global namespace ahead of one
    // of the same name that the using-directive for scpi_form may bring in. Its result is the
    // result of the command.
    return ::SetInt32(context.partner.control, context.path.c_str(), index);
}

// The inverse of SetListIndex: a stored 2 is answered as 3. The answer is written only after a
// successful read, so a failed read returns its error without adding a number to the message.
int GetListIndex(ScpiCommandContext& context) {
    long index = 0;
    const int result = ScpiReadInt32(context.partner.navigation, context.path.c_str(), index);
    // The 1 is added after the conversion to double, so the largest 32-bit index can't overflow on
    // the way to the wire.
    if (result == scpi_result::kOk) context.Message().WriteNumber(static_cast<double>(index) + 1, 'f', 0);
    return result;
}

// Answers the limits in wire numbering, so that a limit read here can be sent back as a setting.
// With five services MAXimum answers 5, and setting 5 stores index 4, the same index that setting
// MAXimum stores.
int GetListIndexLimit(ScpiCommandContext& context) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    // Only a mnemonic can name a limit; a missing parameter or one of another type is left
    // unhandled, with nothing written.
    if (pFirst == nullptr || pFirst->eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
    switch (pFirst->udwSubServiceID) {
    case kScpiMnemonicMinimum:
    // The first position is 1 whatever the list holds, so the database is not asked.
    case kScpiMnemonicDefault: context.Message().WriteNumber(1, 'f', 0); return scpi_result::kOk;
    case kScpiMnemonicMaximum: {
        long count = 0;
        const int result = listCount(context, count);
        // The count is itself the 1-based number of the last element, so no 1 is taken off. An
        // empty list answers 0.
        if (result == scpi_result::kOk) context.Message().WriteNumber(static_cast<double>(count), 'f', 0);
        return result;
    }
    default:
        // UP and DOWN answer 1, and the command is still refused.
        context.Message().WriteNumber(1, 'f', 0);
        return scpi_result::kNotHandled;
    }
}

// clang-format off
const ScpiCommandRow kAvPlayerCommands[] = {
    // s, q, path, setting, query, query+, second path
    {0, 56, "Command", SetMnemonic, GetMnemonic, nullptr},
    {1, 57, "AVPlayer:AbsoluteFileName", SetPlayFile, GetString, nullptr},
    {2, 58, "AVPlayer:Timing:WindowStartTime", SetSeekTime, GetDouble, GetDoubleLimit},
    {3, 59, "AVPlayer:Timing:WindowStopTime", SetSeekTime, GetDouble, GetDoubleLimit},
    {4, 60, "AVPlayer:Source:ServiceSelect", SetListIndex, GetListIndex, GetListIndexLimit, "AVPlayer:Source:ServiceList"},
    {5, 61, "AVPlayer:Source:Standard", SetMnemonic, GetMnemonic, nullptr},
    {6, 62, "AVPlayer:Service:VideoServiceSelect", SetListIndex, GetListIndex, GetListIndexLimit,
     "AVPlayer:Service:VideoServiceList"},
    {7, 63, "AVPlayer:Timing:VideoAspectRatio", SetMnemonic, GetMnemonic, nullptr},
    {8, 64, "AVPlayer:Timing:VideoResolution", SetMnemonic, GetMnemonic, nullptr},
    {9, 65, "AVPlayer:Service:AudioServiceSelect", SetListIndex, GetListIndex, GetListIndexLimit,
     "AVPlayer:Service:AudioServiceList"},
    {10, 66, "DisplayData:Hdmi:EdidString", nullptr, nullptr, QueryEdid, "DisplayData:Hdmi:EdidBinary"},
    {11, 67, "DisplayData:Vga:EdidString", nullptr, nullptr, QueryEdid, "DisplayData:Vga:EdidBinary"},
    {kScpiNoId, 68, "AVPlayer:CurrentTime", nullptr, GetDouble, nullptr},
    {kScpiNoId, 69, "AVPlayer:LoopTime", nullptr, GetDouble, nullptr},
    {kScpiNoId, 70, "AVPlayer:FileInfo", nullptr, GetString, nullptr},
    {kScpiNoId, 71, "CommandStatus", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 72, "AVPlayer:OriginalTsDatarateInfo", nullptr, GetString, nullptr},
    {kScpiNoId, 73, "AVPlayer:Source:ServiceList", nullptr, GetElementCount, nullptr},
    {kScpiNoId, 74, "AVPlayer:Source:ServiceList", nullptr, GetStringElement, nullptr},
    {kScpiNoId, 75, "AVPlayer:Service:VideoServiceList", nullptr, GetElementCount, nullptr},
    {kScpiNoId, 76, "AVPlayer:Service:VideoServiceList", nullptr, GetStringElement, nullptr},
    {kScpiNoId, 77, "AVPlayer:Service:VideoCoding", nullptr, GetString, nullptr},
    {kScpiNoId, 78, "AVPlayer:Service:VideoESDataRate", nullptr, GetString, nullptr},
    {kScpiNoId, 79, "AVPlayer:Service:VideoFrameRate", nullptr, GetString, nullptr},
    {kScpiNoId, 80, "AVPlayer:Service:VideoPictureSize", nullptr, GetString, nullptr},
    {kScpiNoId, 81, "AVPlayer:Service:VideoPictureFormat", nullptr, GetString, nullptr},
    {kScpiNoId, 82, "AVPlayer:Service:AudioServiceList", nullptr, GetElementCount, nullptr},
    {kScpiNoId, 83, "AVPlayer:Service:AudioServiceList", nullptr, GetStringElement, nullptr},
    {kScpiNoId, 84, "AVPlayer:Service:AudioCoding", nullptr, GetString, nullptr},
    {kScpiNoId, 85, "AVPlayer:Service:AudioESDataRate", nullptr, GetString, nullptr},
    {kScpiNoId, 86, "AVPlayer:Service:AudioSamplingRate", nullptr, GetString, nullptr},
    {kScpiNoId, 87, "InterfaceSettings:ComponentAvailable", nullptr, GetAvailable, nullptr},
    {12, 88, "InterfaceSettings:Component:Color", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 89, "InterfaceSettings:Component:RGBSync", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 90, "InterfaceSettings:Component:HDTVSync", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 91, "InterfaceSettings:CompositeAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 92, "InterfaceSettings:Composite:ColorSystem", nullptr, GetMnemonic, nullptr},
    {13, 93, "InterfaceSettings:Composite:MacroVision", SetBoolean, GetBoolean, nullptr},
    {14, 94, "InterfaceSettings:Composite:NtscPedestal", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 95, "InterfaceSettings:HDMIAvailable", nullptr, GetAvailable, nullptr},
    {15, 96, "InterfaceSettings:Hdmi:Dvi", SetBoolean, GetBoolean, nullptr},
    {16, 97, "InterfaceSettings:Hdmi:Hdcp", SetBoolean, GetBoolean, nullptr},
    {kScpiNoId, 98, "InterfaceSettings:SDIAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 99, "InterfaceSettings:Sdi:Resolution", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 100, "InterfaceSettings:Sdi:EmbeddedAudio", nullptr, GetBoolean, nullptr},
    {kScpiNoId, 101, "InterfaceSettings:SCARTAvailable", nullptr, GetAvailable, nullptr},
    {17, 102, "InterfaceSettings:Scart:Format", SetScartFormat, GetScartFormat, nullptr},
    {18, 103, "InterfaceSettings:Scart:MonitorInputSelect", SetMnemonic, GetMnemonic, nullptr},
    {kScpiNoId, 104, "InterfaceSettings:TSAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 105, "InterfaceSettings:Ts:Asi", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 106, "InterfaceSettings:Ts:PacketLength", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 107, "InterfaceSettings:VGAAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 108, "InterfaceSettings:Vga:Color", nullptr, GetMnemonic, nullptr},
    {kScpiNoId, 109, "InterfaceSettings:YCAvailable", nullptr, GetAvailable, nullptr},
    {kScpiNoId, 110, "InterfaceSettings:Yc:ColorSystem", nullptr, GetMnemonic, nullptr},
};
// clang-format on

}  // namespace

// Entry point for this command group, and the one function here outside the anonymous namespace.
// It hands the table and the partner id to the common table runner, which reaches the handlers
// through the rows. Rows with kScpiNoId as their set id have no setting handler. The two EDID rows
// do carry a set id, yet their one handler is QueryEdid in the query+ column.
int HandleAvPlayer(CIecSink& sink, const ScpiCommandCall& call) {
    return RunScpiCommandTable(sink, call, eAvPlayerPartner, kAvPlayerCommands);
}
