// The Varo-30's replies through what its driver makes of them: the verdict of a reply, the settings of the
// "STR" reply, the values of "SPR" and "MES,1", the head and colour values of a stored record, the text
// transfer's lines and the binary transfer's blocks.

#include <algorithm>
#include <vector>

#include "CorrectionChain.h"
#include "CsvLine.h"
#include "DriverFuzz.h"
#include "DriverReply.h"
#include "FuzzInputLines.h"
#include "Varo30Protocol.h"
#include "Varo30Settings.h"
#include "Varo30StoredRecords.h"

using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using namespace zeltvaro30;

int fuzzVaro30Replies(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    std::vector<double> values;
    int textLine = kFirstTextLine;
    for (const CString& reply : driver_fuzz::linesOf(data, size)) {
        (void)evaluateReply(reply);
        (void)isErrorReply(reply);
        (void)measuringTicks(valueFromFourthCharacter(reply));
        const CsvLine fields(reply);
        const ModeSettings mode = settingsOfMode(fieldInt(fields.getField(2)));
        (void)lensOfCode(fieldInt(fields.getField(8)));
        (void)measurementModeCommand(mode.sync, mode.manualTime ? kSpeedManual : kSpeedAutoSlow,
                                     fieldDouble(fields.getField(3)), fieldDouble(fields.getField(4)));
        (void)storedRecordHead(reply);
        (void)numberFields(reply, 2, 8);
        // The text transfer takes lines 2 to 16 in turn, then starts on the next measurement.
        appendTextLineValues(reply, valuesOnTextLine(textLine), values);
        if (++textLine > kLastTextLine) {
            (void)driver_reply::allFinite(values);
            values.clear();
            textLine = kFirstTextLine;
        }
    }
    return 0;
}

int fuzzVaro30Blocks(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    std::vector<double> values;
    std::size_t at = 0;
    for (int block = 1; block <= kBinaryBlocks && at < size; ++block) {
        // A short read hands over what arrived; the last block takes whatever is left beyond its size too.
        const std::size_t wanted = block == kBinaryBlocks ? size - at : bytesOfBlock(block);
        const std::size_t length = std::min(wanted, size - at);
        appendBlockValues(data + at, length, values);
        at += length;
    }
    if (driver_reply::allFinite(values)) {
        std::vector<double> white(values.size(), 2.0);
        divideByWhite(values, white);
    }
    return 0;
}

