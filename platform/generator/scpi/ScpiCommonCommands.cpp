/*
 * Executes the IEEE 488.2 common commands, such as *IDN? and *RST. A unit's mnemonic is looked up
 * in a fixed table, its form and parameter count are checked, and the command then works on the
 * status registers or goes on to the device handler. Answers are appended without separator or
 * line feed, which the caller adds, and errors are returned for the caller to queue. Nothing is
 * kept between calls.
 */
#include "generator/scpi/ScpiCommonCommands.h"

#include <charconv>

#include "generator/scpi/ScpiDecimalNumber.h"
#include "generator/scpi/ScpiErrors.h"

namespace {

enum class Common { Cls, Ese, Esr, Idn, Opc, Rst, Sre, Stb, Tst, Wai, Trg, Cal, Opt };

struct CommonEntry {
    std::string_view name;
    Common command;
    // Which forms exist: "*ESE 32" needs bSetting and "*ESE?" needs bQuery. *RST has only the
    // first, *IDN? only the second.
    bool bSetting;
    bool bQuery;
};

constexpr CommonEntry kCommon[] = {
    {"CLS", Common::Cls, true, false}, {"ESE", Common::Ese, true, true},  {"ESR", Common::Esr, false, true},
    {"IDN", Common::Idn, false, true}, {"OPC", Common::Opc, true, true},  {"RST", Common::Rst, true, false},
    {"SRE", Common::Sre, true, true},  {"STB", Common::Stb, false, true}, {"TST", Common::Tst, false, true},
    {"WAI", Common::Wai, true, false}, {"TRG", Common::Trg, true, false}, {"CAL", Common::Cal, false, true},
    {"OPT", Common::Opt, false, true},
};

bool sameName(std::string_view typed, std::string_view name) {
    if (typed.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Clearing bit 0x20 makes an ASCII letter upper case: 'c' (0x63) becomes 'C' (0x43). The
        // table's names must therefore be in upper case.
        if ((typed[i] & ~0x20) != name[i]) return false;
    }
    return true;
}

void appendNumber(std::string& response, long value) {
    // A 64-bit long takes at most 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    response.append(digits, written.ptr);
}

// The register value of "*ESE <n>" or "*SRE <n>": a decimal number rounded to an integer from 0 to 255.
int registerValue(const ScpiProgramUnit& unit, int* pValue) {
    // The caller has already made sure that there is exactly one parameter.
    const ScpiDataElement& element = unit.parameters[0];
    if (element.kind != ScpiDataKind::Decimal) return scpi_error::kDataTypeError;
    if (!element.suffix.empty()) return scpi_error::kSuffixNotAllowed;
    std::string number;
    for (char c : element.text) {
        // from_chars accepts neither blanks nor a leading plus, so both are left out; the plus of
        // an exponent stays. "+1 E+2" becomes "1E+2", which is 100.
        if (static_cast<unsigned char>(c) > 0x20 && !(number.empty() && c == '+')) number += c;
    }
    double value = 0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ptr != number.data() + number.size() ||
        (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range))
        return scpi_error::kInvalidCharacterInNumber;
    // from_chars gives this code for numbers too large and too small alike, and leaves value
    // unset. 1E400 is refused, while 1E-400 counts as 0.
    if (parsed.ec == std::errc::result_out_of_range) {
        if (ScpiDecimalExceedsDouble(number)) return scpi_error::kDataOutOfRange;
        value = 0;  // closer to zero than a double goes
    }
    const double rounded = ScpiRoundToInteger(value);
    // Negating the range test also refuses a NaN, for which every comparison is false. Rounding
    // comes first, so 255.4 is accepted as 255.
    if (!(rounded >= 0 && rounded <= 255)) return scpi_error::kDataOutOfRange;
    *pValue = static_cast<int>(rounded);
    return scpi_error::kNoError;
}

// Without a device handler these commands succeed: *RST and *TRG do nothing, and *TST?, *CAL? and
// *OPT? answer 0.
int executeDeviceOperation(Common command, const ScpiCommonContext& context, std::string& response) {
    IBTScpiDeviceHandler* handler = context.pDeviceHandler;
    switch (command) {
    case Common::Rst:
        if (!context.resetRefusal.empty()) {
            // Queued here because a returned code carries no text. Returning the error as well
            // would queue it twice; as it is, the message goes on.
            context.status.Report(scpi_error::kExecutionError, "*RST: " + std::string(context.resetRefusal));
            return scpi_error::kNoError;  // reported with its reason
        }
        return handler == nullptr || SUCCEEDED(handler->Reset()) ? scpi_error::kNoError : scpi_error::kExecutionError;
    case Common::Trg:
        return handler == nullptr || SUCCEEDED(handler->Trigger()) ? scpi_error::kNoError : scpi_error::kTriggerError;
    case Common::Tst: {
        VARIANT_BOOL bSuccess = VARIANT_TRUE;
        // A self-test that could not be carried out counts as failed: the client reads 1 and no
        // error is queued.
        if (handler != nullptr && FAILED(handler->Selftest(&bSuccess))) bSuccess = VARIANT_FALSE;
        response += bSuccess != VARIANT_FALSE ? '0' : '1';
        return scpi_error::kNoError;
    }
    case Common::Cal: {
        LONG result = 0;
        if (handler != nullptr && FAILED(handler->Calibrate(&result))) return scpi_error::kExecutionError;
        appendNumber(response, result);
        return scpi_error::kNoError;
    }
    case Common::Opt: {
        com::BstrHolder options;
        if (handler != nullptr && FAILED(handler->GetDeviceOptions(options.put()))) return scpi_error::kExecutionError;
        std::string text = com::utf8FromBstr(options.get());
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == ';') c = ' ';  // must stay one response unit
        }
        // An empty text would leave the query without any answer, so "0" stands for no options.
        response += text.empty() ? "0" : text;
        return scpi_error::kNoError;
    }
    default:
        return scpi_error::kNoError;
    }
}

}  // namespace

int ScpiExecuteCommonCommand(const ScpiProgramUnit& unit, const ScpiCommonContext& context, std::string& response) {
    const CommonEntry* entry = nullptr;
    for (const CommonEntry& candidate : kCommon) {
        if (sameName(unit.mnemonics[0], candidate.name)) entry = &candidate;
    }
    // A known name in a form it does not have, such as "*IDN" or "*RST?", is treated like an
    // unknown one.
    if (entry == nullptr || (unit.bQuery ? !entry->bQuery : !entry->bSetting)) return scpi_error::kUndefinedHeader;
    const bool bTakesValue = !unit.bQuery && (entry->command == Common::Ese || entry->command == Common::Sre);
    if (unit.parameterCount > (bTakesValue ? 1u : 0u)) return scpi_error::kParameterNotAllowed;
    if (bTakesValue && unit.parameterCount == 0) return scpi_error::kMissingParameter;

    CScpiDeviceStatus& status = context.status;
    int value = 0;
    switch (entry->command) {
    case Common::Cls:
        status.Clear();
        return scpi_error::kNoError;
    case Common::Ese:
    case Common::Sre: {
        const bool bEvent = entry->command == Common::Ese;
        if (unit.bQuery) {
            appendNumber(response, bEvent ? status.GetEventEnable() : status.GetServiceRequestEnable());
            return scpi_error::kNoError;
        }
        // On a bad value the register keeps its old contents.
        const int error = registerValue(unit, &value);
        if (error != scpi_error::kNoError) return error;
        if (bEvent)
            status.SetEventEnable(static_cast<std::uint8_t>(value));
        else
            status.SetServiceRequestEnable(static_cast<std::uint8_t>(value));
        return scpi_error::kNoError;
    }
    case Common::Esr:
        appendNumber(response, status.ReadEventRegister());
        return scpi_error::kNoError;
    case Common::Idn:
        response += context.identification;
        return scpi_error::kNoError;
    case Common::Opc:
        // Every operation has ended when a unit executes: the service holds each unit while the instrument
        // settles after the commands before it.
        if (unit.bQuery)
            response += '1';
        else
            status.SetEvent(kScpiEsrOperationComplete);
        return scpi_error::kNoError;
    case Common::Stb:
        // Only the caller knows whether responses wait unread, so that bit comes in with the
        // context.
        appendNumber(response, status.GetStatusByte(context.bMessageAvailable));
        return scpi_error::kNoError;
    case Common::Wai:
        // The waiting is already over: the service calls waitWhileSettling before it executes each
        // unit.
        return scpi_error::kNoError;
    default:
        return executeDeviceOperation(entry->command, context, response);
    }
}
