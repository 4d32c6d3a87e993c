// The command forms the AV player and the AV generator share.

#include <QFileInfo>
#include <QString>
#include <memory>
#include <new>
#include <string>

#include "ScpiCommandForms.h"
#include "ScpiDirectReads.h"
#include "ScpiParameterAccess.h"
#include "ScpiParameterRecord.h"
#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/database/CDbParNumArray.h"
#include "generator/media/MediaFolder.h"

namespace scpi_form {

namespace {

constexpr const char* kSinkSource = "IecSink";
constexpr const char* kPlayState = "DBRemoteGroup:Command";
// Play states in which the seek window may change.
constexpr long kPlayStateFree[] = {0, 2};

constexpr ULONG kEdidAscii = 17;
constexpr ULONG kEdidBinary = 18;

// Each row ties a mnemonic id to the value stored in the database and to the text of the answer.
// Id 24 stores 1, and a stored 1 is answered as F4_3.
constexpr CodedValue kScartFormats[] = {
    {22, 0, "OFF"},   // OFF
    {24, 1, "F4_3"},  // F4_3
    {25, 2, "F16_"},  // F16_9
};

// Answers the content of the second path as one binary block; the first path serves the text form
// of the same query.
int answerEdidBytes(ScpiCommandContext& context) {
    return ScpiAccess(context.partner.control, false, [&](const CDbTaBase& ta) {
        CDbParNumArray<char> edid(ta, CBtString(context.secondPath.c_str()), 0);
        const long size = edid.GetSize();
        // An empty array gives -100 and not an empty block, and the check also keeps the cast to
        // an unsigned size from turning a negative number into a huge one.
        if (size <= 0) return scpi_result::kNotHandled;
        // The non-throwing new turns a lack of memory into -100 through the null check, so no
        // bad_alloc leaves the command.
        const std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(size)]);
        if (buffer == nullptr) return scpi_result::kNotHandled;
        edid.Val(0, size, buffer.get());
        CScpiResponseMessage message = context.Message();
        message.BeginBlock(static_cast<std::uint32_t>(size));
        message.WriteBlockData(buffer.get(), static_cast<std::uint32_t>(size));
        message.EndBlock();
        message.CloseBlockData();
        return scpi_result::kOk;
    });
}

}  // namespace

// Stores the name of the file to play once it is known to name an existing file. The steps build
// on each other: the driver resolves the typed name, the media folder maps the result to a file on
// disk, and only then is the parameter written.
int SetPlayFile(ScpiCommandContext& context) {
    if (context.call.parameterCount != 1) return scpi_result::kNotHandled;
    const BT_SCPI_PARAMETER& parameter = context.call.parameters[0];
    if (parameter.eParamType != eBT_SCPI_PARAMTYPE_STRG) {
        RepairError("eBT_SCPI_PARAMTYPE_STRG == pParams[0].eParamType", kSinkSource, __DATE__, __LINE__, true, "",
                    BT_E_CONSTRAINT_VIOLATED);
    }
    CMmemDriver* pDriver = context.sink.MmemDriver();
    if (pDriver == nullptr) return scpi_result::kNotHandled;
    // A name holding a NUL would be cut short there and name another file than the one sent.
    if (ScpiParameterHoldsNul(parameter)) return scpi_result::kFileNameNotFound;
    const CBtString name(ScpiParameterText(parameter).c_str());
    const std::string resolved = pDriver->ResolvePath(name).ToUtf8();
    // A name the media folder refuses, or that names a folder or anything else but a file, names no file.
    std::string file;
    if (!BtResolveMediaPath(resolved, file) || !QFileInfo(QString::fromStdString(file)).isFile()) {
        return scpi_result::kFileNameNotFound;
    }
    // The parameter receives the name as the driver resolved it, not the path on disk, which
    // served the check alone.
    return ::SetString(context.partner.control, context.path.c_str(), resolved.c_str());
}

int SetSeekTime(ScpiCommandContext& context) {
    long state = 0;
    // The state is read afresh for every command, and a failed read ends it with that error before
    // the state is judged.
    const int result = ScpiReadEnum(context.partner.navigation, kPlayState, state);
    if (result != scpi_result::kOk) return result;
    // Any state but 0 and 2 gives -221 and leaves the seek time as it was.
    if (state != kPlayStateFree[0] && state != kPlayStateFree[1]) return scpi_result::kSettingsConflict;
    return SetDouble(context);
}

int QueryEdid(ScpiCommandContext& context) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    // The form is chosen by a mnemonic, so a query without a parameter has nothing to choose by
    // and gives -100.
    if (pFirst == nullptr) return scpi_result::kNotHandled;
    switch (pFirst->udwSubServiceID) {
    case kEdidAscii: return GetString(context);
    case kEdidBinary: return answerEdidBytes(context);
    default: return scpi_result::kNotHandled;
    }
}

// Setting and query share one table, so a format added there works in both directions.
int SetScartFormat(ScpiCommandContext& context) {
    return SetCoded(context, kScartFormats);
}

int GetScartFormat(ScpiCommandContext& context) {
    return GetCoded(context, kScartFormats);
}

// Writes the value of the first row whose mnemonic id matches; an id not listed gives -100 and
// nothing is written.
int SetCoded(ScpiCommandContext& context, std::span<const CodedValue> values) {
    const BT_SCPI_PARAMETER* pFirst = context.First();
    if (pFirst == nullptr) return scpi_result::kNotHandled;
    for (const CodedValue& coded : values) {
        if (coded.mnemonicId == pFirst->udwSubServiceID) {
            return ::SetEnumValue(context.partner.control, context.path.c_str(), coded.value);
        }
    }
    return scpi_result::kNotHandled;
}

// The reverse of SetCoded: looks up the stored value and answers its text. Should two rows share a
// value, the earlier one gives the answer.
int GetCoded(ScpiCommandContext& context, std::span<const CodedValue> values) {
    long value = 0;
    const int result = ScpiReadEnum(context.partner.navigation, context.path.c_str(), value);
    if (result != scpi_result::kOk) return result;
    for (const CodedValue& coded : values) {
        if (coded.value == value) {
            context.Message().WriteText(coded.answer);
            return scpi_result::kOk;
        }
    }
    // A stored value without a row writes no answer and gives -100.
    return scpi_result::kNotHandled;
}

}  // namespace scpi_form
