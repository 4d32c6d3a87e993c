// The instrument's three user adapter memories: 40 correction values and a comment each.

#include "CsvLine.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CWaitCursor.h"
#include "win32/Locale.h"

using namespace zeltvaro20;
using driver_reply::fieldDouble;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// "alr" answers the comment from the reply's sixth character, then values 1 to 20 ten characters wide
// from the 27th, one every eleven characters; "cnt" answers all 40 as fields 2 to 41.
constexpr int kCommentStart = 5;
constexpr int kFirstValueStart = 26;
constexpr int kValueStep = 11;
constexpr int kValueWidth = 10;
constexpr int kValuesInFirstReply = 20;
constexpr int kFirstContinuedField = 22;
// "cnt" lines of a write carry five values each.
constexpr int kValuesPerLine = 5;

// The width of a value's field stays ten characters: fewer decimals the larger it is.
CString formatValue(double value) {
    if (value >= 1e8)
        return CString(formatInCLocale("%10.0lf", value));
    if (value >= 1e7)
        return CString(formatInCLocale("%10.1lf", value));
    return CString(formatInCLocale("%10.2lf", value));
}

}  // namespace

int ZeltVaro20Pro::checkAdapterLens(int slot, double values[kAdapterValues], CString& comment) {
    CWaitCursor wait;
    CString command;
    command.Format(kCommandAdapterRead, slot);
    CString reply;
    int result = exchange(command, reply);
    if (result != kResultOk)
        return result;
    comment = reply.Mid(kCommentStart, kCommentWidth);
    comment.TrimLeft();
    for (int i = 0; i < kValuesInFirstReply; ++i)
        values[i] = fieldDouble(reply.Mid(kFirstValueStart + kValueStep * i, kValueWidth));

    result = exchange(kCommandAdapterContinue, reply);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    for (int i = kValuesInFirstReply; i < kAdapterValues; ++i)
        values[i] = fieldDouble(fields.getField(kFirstContinuedField + i - kValuesInFirstReply));
    return kResultOk;
}

int ZeltVaro20Pro::setAdapterLens(int slot, const double values[kAdapterValues], const CString& comment) {
    // The comment is one field of fixed width: a comma or a line end in it would move what follows.
    if (!driver_reply::isSafeField(comment, kCommentWidth))
        return kResultInstrumentError;
    CWaitCursor wait;
    CString command;
    command.Format(kCommandAdapterWrite, slot, comment.GetString());
    CString reply;
    int result = exchange(command, reply);
    for (int first = 0; result == kResultOk && first < kAdapterValues; first += kValuesPerLine) {
        CString line = kCommandAdapterContinue;
        for (int i = first; i < first + kValuesPerLine; ++i)
            line += "," + formatValue(values[i]);
        result = exchange(line, reply);
    }
    return result;
}
