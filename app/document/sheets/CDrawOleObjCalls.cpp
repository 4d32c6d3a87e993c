// The late-bound calls of the embedded-control objects: each looks its method up by name in the control's
// type information and passes its arguments the way IDispatch wants them, last argument first.

#include <vector>

#include "CDrawItem.h"
#include "CDrawOleObj.h"
#include "CSheetDocument.h"

// The scan stops at the first equal name and runs again on each call. Null stands both for an
// object without an item and for a name the control lacks, so a caller that got a description may
// use m_pClientItem without testing it.
const CMethodInfo* CDrawOleObj::FindMethod(const CString& name) const {
    if (m_pClientItem == nullptr) return nullptr;
    const CMethodInfoArray& methods = m_pClientItem->GetMethodInfoArray();
    for (int i = 0; i < methods.GetSize(); ++i) {
        if (methods.GetAt(i)->name == name) return methods.GetAt(i);
    }
    return nullptr;
}

// Silently does nothing when the lookup fails, so callers need no test of their own. Only the
// number of parameters is compared, not their types: the argument kinds chosen by the wrappers
// below must fit the control's declaration.
void CDrawOleObj::CallMethod(const char* name, std::initializer_list<LateBoundArgument> args) {
    const CMethodInfo* method = FindMethod(CString(name));
    // A method with fewer parameters would have its block overrun, one with more would take the arguments
    // into the wrong parameters.
    if (method == nullptr || method->GetParamCount() != static_cast<int>(args.size())) return;
    std::vector<VARIANT> block(args.size());
    std::size_t position = block.size();
    // The block is filled from its end: of three arguments the first lands in block[2], the second
    // in block[1] and the third in block[0].
    for (const LateBoundArgument& arg : args) block[--position] = arg.ToVariant();
    DISPPARAMS params{};
    params.rgvarg = block.empty() ? nullptr : block.data();
    params.cArgs = static_cast<UINT>(block.size());
    m_pClientItem->InvokeMethod(method->dispid, &params);
    // VariantClear runs after the call because the control reads the block during it; it releases
    // what a variant owns, such as a BSTR.
    for (VARIANT& value : block) VariantClear(&value);
}

void CDrawOleObj::CallEditingMethod(const char* name) {
    std::vector<BYTE> before;
    // Without an item or a readable state there is nothing to compare with later, so the method is
    // still called but the document is not marked.
    const bool saved = m_pClientItem != nullptr && m_pClientItem->GetControlState(before);
    CallMethod(name, {});
    std::vector<BYTE> after;
    // The call may have ended with the object's item or the object's document gone.
    if (!saved || m_pClientItem == nullptr || m_pDocument == nullptr) return;
    // A state that can no longer be read counts as changed, so a possible edit is not lost.
    if (!m_pClientItem->GetControlState(after) || after != before) m_pDocument->SetModifiedFlag();
}

// A control answers true as VARIANT_TRUE, which is -1 in 16 bits and stays -1 as an int. Callers
// must test the result for non-zero and not compare it with TRUE.
int CDrawOleObj::CallGetter(const char* name) {
    const CMethodInfo* method = FindMethod(CString(name));
    if (method == nullptr || method->GetParamCount() != 0) return 0;
    DISPPARAMS params{};
    VARIANT result;
    VariantInit(&result);
    m_pClientItem->InvokeMethodResult(method->dispid, &params, &result);
    // Read before VariantClear, which empties the variant.
    const int value = result.iVal;
    VariantClear(&result);
    return value;
}

void CDrawOleObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                          const std::vector<int>& itemIds, int reserved) {
    // No delivered control has this method; the lists travel as opaque references.
    UINT fourth = static_cast<UINT>(reserved);
    // The references point at the caller's lists and at the local above, so they hold only until
    // CallMethod returns.
    CallMethod("setData", {LateBoundArgument::UintRef(reinterpret_cast<UINT*>(targets)),
                           LateBoundArgument::UintRef(reinterpret_cast<UINT*>(samples)),
                           LateBoundArgument::UintRef(reinterpret_cast<UINT*>(const_cast<std::vector<int>*>(&itemIds))),
                           LateBoundArgument::UintRef(&fourth)});
}

void CDrawOleObj::EnableGrid(BOOL bOn) { CallMethod("enableGrid", {LateBoundArgument::Bool(bOn)}); }

BOOL CDrawOleObj::GetHasGrid() { return CallGetter("getHasGrid"); }

void CDrawOleObj::ClearAll() { CallMethod("clearAll", {}); }

void CDrawOleObj::CopyToClipboard() { CallMethod("copyToClipboard", {}); }

void CDrawOleObj::SetWarningLevel(long level) { CallMethod("setWarningLevel", {LateBoundArgument::I4(level)}); }

void CDrawOleObj::InvalidateControl() { CallMethod("Invalidate", {}); }

// Needs a control whose setTarget declares six parameters. The trend and spectral objects send
// three under the same name, and the count check keeps the two forms apart.
void CDrawOleObj::SetTargetPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index) {
    CallMethod("setTarget", {LateBoundArgument::R4(first), LateBoundArgument::R4(second), LateBoundArgument::R4(third),
                             LateBoundArgument::Uint(colour), LateBoundArgument::Bool(active),
                             LateBoundArgument::I2(index)});
}

void CDrawOleObj::SetMstTargetPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index) {
    CallMethod("setMstTarget", {LateBoundArgument::R4(first), LateBoundArgument::R4(second),
                                LateBoundArgument::R4(third), LateBoundArgument::Uint(colour),
                                LateBoundArgument::Bool(active), LateBoundArgument::I2(index)});
}

// The six-parameter form of addData; spectra go out with four arguments and trend values with
// three.
void CDrawOleObj::AddDataPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index) {
    CallMethod("addData", {LateBoundArgument::R4(first), LateBoundArgument::R4(second), LateBoundArgument::R4(third),
                           LateBoundArgument::Uint(colour), LateBoundArgument::Bool(active),
                           LateBoundArgument::I2(index)});
}

void CDrawOleObj::EnablePassFail(BOOL bOn) { CallMethod("enablePassFail", {LateBoundArgument::Bool(bOn)}); }

void CDrawOleObj::SetItemNames(const CString& first, const CString& second, const CString& third) {
    CallMethod("setItemNames", {LateBoundArgument::Text(first), LateBoundArgument::Text(second),
                                LateBoundArgument::Text(third)});
}
