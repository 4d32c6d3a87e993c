/*
 * Passes EEPROM and test report requests to the generator software through database parameters,
 * and fetches what it leaves there. Each command checks its arguments first, because the helpers
 * index the parameter array without looking at its length. The request then goes out in a single
 * write transaction, and answers are read only after that transaction has finished. For the EEPROM
 * commands a refused board id does not stop the request, but it becomes the command's result at
 * the end in place of the software's own error number.
 */
#include "ScpiServiceCommands.h"

#include <string>
#include <vector>

#include "DebugPrint.h"
#include "ScpiParameterAccess.h"
#include "ScpiParameterRecord.h"
#include "generator/database/CDbParNumArray.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CParSize.h"

namespace scpi_form {

namespace {

constexpr const char* kSource = "IecSink";

constexpr const char* kHardwareCommand = "DBRemoteGroup:Setup:Service:Hardware:Command";
constexpr const char* kHardwareBoard = "DBRemoteGroup:Setup:Service:Hardware:Board";
constexpr const char* kBoardId = "DBRemoteGroup:Setup:Service:Hardware:BoardId";
constexpr const char* kBoardData = "DBRemoteGroup:Setup:Service:Hardware:BoardData";
constexpr const char* kScpiError = "DBRemoteGroup:Setup:Service:Hardware:ScpiError";
constexpr const char* kTestDirType = "DBRemoteGroup:Setup:Service:TestReport:TestDirType";
constexpr const char* kTestDirParam1 = "DBRemoteGroup:Setup:Service:TestReport:TestDirParam1";
constexpr const char* kTestDirParam2 = "DBRemoteGroup:Setup:Service:TestReport:TestDirParam2";
constexpr const char* kTestDirParam3 = "DBRemoteGroup:Setup:Service:TestReport:TestDirParam3";
constexpr const char* kTestDirData = "DBRemoteGroup:Setup:Service:TestReport:TestDirData";

// The mnemonics that tell the generator software whether to take or to give.
constexpr const char* kSetRequest = "Set";
constexpr const char* kQueryRequest = "Query";

// A refusal of the database in a service command: its error number, and a debug line naming the step.
int refused(CDbAccessResult* refusal, int line) {
    // The source name and line form the debug text, so moving code in this file changes the
    // numbers that appear there.
    DebugPrint("ERROR IN %s#%d\n", kSource, line);
    return ScpiRefusalResult(refusal);
}

bool hasTypes(const ScpiCommandCall& call, std::initializer_list<BT_SCPI_PARAMTYPE> types) {
    // The count must match exactly, which also keeps the loop below inside the parameter array.
    if (call.parameterCount != types.size()) return false;
    const BT_SCPI_PARAMETER* pParameter = call.parameters;
    for (BT_SCPI_PARAMTYPE type : types) {
        if ((pParameter++)->eParamType != type) return false;
    }
    return true;
}

// One write transaction naming the board: the request, the board (either refused ends the command,
// the transaction dropped), the board id (its result held in boardIdResult, the command goes on), then
// more(transaction), then the commit.
template <class More>
int boardRequest(ScpiCommandContext& context, const char* request, int& boardIdResult, More&& more) {
    const BT_SCPI_PARAMETER* pParameters = context.call.parameters;
    // Moved forward before each step, so that the catch at the end can report the step that threw
    // and not the line of the catch. A new step needs its own assignment.
    int line = __LINE__;
    try {
        CDbTaWrite transaction(context.partner.control);
        line = __LINE__;
        int result = SetEnumMnemonicIn(context.Mnemonics(), transaction, kHardwareCommand, request);
        line = __LINE__;
        if (result == scpi_result::kOk) {
            // An id the tree does not have gives a null spelling, which the setter answers with
            // -141; the request then ends without the commit.
            result = SetEnumMnemonicIn(context.Mnemonics(), transaction, kHardwareBoard,
                                       ScpiMnemonicSpelling(pParameters[0].udwSubServiceID));
        }
        if (result != scpi_result::kOk) return result;
        // This inner catch covers the board id alone. A refusal here is remembered and the
        // transaction goes on to its commit, whereas a refusal of any other step reaches the outer
        // catch and ends the command.
        try {
            boardIdResult = SetInt32LimitIn(transaction, kBoardId, pParameters[1]);
        } catch (CDbAccessResult* refusal) {
            boardIdResult = refused(refusal, __LINE__);
        }
        line = __LINE__;
        // The caller's additions run inside the same transaction, so they are committed together
        // with the request and the board. What they throw as a database refusal lands in the outer
        // catch.
        more(static_cast<const CDbTaBase&>(transaction));
        line = __LINE__;
        // Leaving this function before this call, by return or by exception, drops the whole
        // request.
        transaction.FinishSync();
        return scpi_result::kOk;
    } catch (CDbAccessResult* refusal) {
        return refused(refusal, line);
    }
}

// The command's outcome once the database took the request: the board id's refusal, else the number
// the generator software left.
int boardOutcome(ScpiCommandContext& context, int boardIdResult) {
    // The kept refusal takes precedence, and the error parameter is then not read at all.
    if (boardIdResult != scpi_result::kOk) return boardIdResult;
    try {
        // Read directly through navigation, outside the write transaction, which has been finished
        // by now.
        return static_cast<int>(CDbParNumScalar<long>(context.partner.navigation, CBtString(kScpiError), 0).Val());
    } catch (CDbAccessResult* refusal) {
        return refused(refusal, __LINE__);
    }
}

// One write transaction of the test report: the request and the two numbers, and for a test to run its
// text; the first refusal ends the command with the transaction dropped.
int testRequest(ScpiCommandContext& context, const char* request) {
    const ScpiCommandCall& call = context.call;
    // Checked here for both test commands; the two EEPROM commands check the partner themselves
    // before they call boardRequest.
    if (context.partner.control == nullptr) return scpi_result::kNotHandled;
    int line = __LINE__;
    try {
        CDbTaWrite transaction(context.partner.control);
        line = __LINE__;
        int result = SetEnumMnemonicIn(context.Mnemonics(), transaction, kTestDirType, request);
        line = __LINE__;
        // Each setting is skipped once an earlier one has failed, so result keeps the first error.
        // Indexes 0 and 1 exist because the callers insist on two or three parameters.
        if (result == scpi_result::kOk) result = SetInt32LimitIn(transaction, kTestDirParam1, call.parameters[0]);
        line = __LINE__;
        if (result == scpi_result::kOk) result = SetInt32LimitIn(transaction, kTestDirParam2, call.parameters[1]);
        line = __LINE__;
        // Only a request with three parameters carries the text, so a query leaves the parameter
        // as it was.
        if (result == scpi_result::kOk && call.parameterCount > 2) {
            result = SetStringIn(transaction, kTestDirParam3, ScpiParameterText(call.parameters[2]).c_str());
        }
        if (result != scpi_result::kOk) return result;
        line = __LINE__;
        transaction.FinishSync();
        return scpi_result::kOk;
    } catch (CDbAccessResult* refusal) {
        return refused(refusal, line);
    }
}

}  // namespace

int WriteEeprom(ScpiCommandContext& context) {
    const ScpiCommandCall& call = context.call;
    // The three types are the board's mnemonic, the board id and the data block, in the order in
    // which the code below indexes them.
    if (!hasTypes(call, {eBT_SCPI_PARAMTYPE_CHAR, eBT_SCPI_PARAMTYPE_NUMB, eBT_SCPI_PARAMTYPE_BLOCK})) {
        return scpi_result::kNotHandled;
    }
    const BT_SCPI_PARAMETER& block = call.parameters[2];
    const BYTE* pData = nullptr;
    ULONG length = 0;
    // All of this is settled before the transaction opens. The length the block reports must equal
    // the length in the record, may not exceed the limit of 10000, and needs a data pointer unless
    // it is 0.
    if (block.pIBlockData == nullptr || FAILED(block.pIBlockData->GetBlockData(&pData, &length)) ||
        length != block.udwBlockLen || length > kScpiEepromBlockLimit || (length > 0 && pData == nullptr) ||
        context.partner.control == nullptr) {
        return scpi_result::kNotHandled;
    }
    int boardIdResult = scpi_result::kOk;
    const int result = boardRequest(context, kSetRequest, boardIdResult, [&](const CDbTaBase& transaction) {
        CDbParNumArray<char> boardData(transaction, CBtString(kBoardData), 0);
        // The array is resized to the block before the bytes go in, so a block of 16 bytes leaves
        // 16 elements and no tail of an earlier, longer content.
        CParSize size = boardData.GetSize();
        size.ResizeDimension(0, static_cast<long>(length));
        boardData.SetSize(size);
        boardData.SetVal(0, static_cast<long>(length), reinterpret_cast<const char*>(pData), CBtString(""));
    });
    // The error number is fetched only when the request was committed; otherwise no new outcome
    // belongs to this command.
    return result != scpi_result::kOk ? result : boardOutcome(context, boardIdResult);
}

int ReadEeprom(ScpiCommandContext& context) {
    if (!hasTypes(context.call, {eBT_SCPI_PARAMTYPE_CHAR, eBT_SCPI_PARAMTYPE_NUMB}) ||
        context.partner.control == nullptr) {
        return scpi_result::kNotHandled;
    }
    int boardIdResult = scpi_result::kOk;
    // A query adds nothing to the transaction, hence the empty function.
    int result = boardRequest(context, kQueryRequest, boardIdResult, [](const CDbTaBase&) {});
    if (result != scpi_result::kOk) return result;
    // A second transaction, opened only after the first has finished, because the data is the
    // software's reply to that request.
    result = ScpiAccess(context.partner.control, false, [&](const CDbTaBase& transaction) {
        CDbParNumArray<char> boardData(transaction, CBtString(kBoardData), 0);
        const long size = CParSize(boardData.GetSize()).GetElementCount();
        // The answer holds at most one EEPROM's worth; a longer content is refused, not cut.
        if (size < 0 || size > static_cast<long>(kScpiEepromBlockLimit)) return scpi_result::kNotHandled;
        std::vector<char> bytes(static_cast<std::size_t>(size));
        // An empty content skips both the read and the write, and is answered as a block of length
        // 0.
        if (size > 0) boardData.Val(0, size, bytes.data());
        CScpiResponseMessage message = context.Message();
        message.BeginBlock(static_cast<std::uint32_t>(size));
        if (size > 0) message.WriteBlockData(bytes.data(), static_cast<std::uint32_t>(size));
        message.EndBlock();
        message.CloseBlockData();
        return scpi_result::kOk;
    });
    // A failed read of the data takes precedence over the error number of the board.
    return result != scpi_result::kOk ? result : boardOutcome(context, boardIdResult);
}

int RequestTest(ScpiCommandContext& context) {
    // The two numbers and the test's text; the count is checked here, but not the types.
    if (context.call.parameterCount != 3) return scpi_result::kNotHandled;
    return testRequest(context, kSetRequest);
}

int ReadTest(ScpiCommandContext& context) {
    // A query has no text, only the two numbers that testRequest writes.
    if (context.call.parameterCount != 2) return scpi_result::kNotHandled;
    const int result = testRequest(context, kQueryRequest);
    if (result != scpi_result::kOk) return result;
    // Reached only once the request is committed, so the text is not fetched after a refused
    // query.
    return ::GetString(context.partner.control, kTestDirData, context.Message());
}

}  // namespace scpi_form
