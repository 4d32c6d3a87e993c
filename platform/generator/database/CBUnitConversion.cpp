/*
 * Offers a conversion function object through a COM interface. Each conversion method checks its
 * own pointers and hands the actual call to Guarded, which turns a missing function or an
 * exception into an HRESULT.
 */
#include "CBUnitConversion.h"

#include "generator/BtQueryInterface.h"
#include "DbAccessResult.h"

namespace BtGIBTUnitConversion {

// Runs the call only if the pointers and m_function are there. Bad pointers are reported first, so
// E_POINTER wins when both are missing.
template <class Call>
HRESULT CBUnitConversion::Guarded(bool pointersGiven, Call&& call) {
    if (!pointersGiven) return E_POINTER;
    if (m_function == nullptr) return E_UNEXPECTED;
    // Callers of a COM method expect an HRESULT, so no exception may leave it.
    try {
        call();
    } catch (CDbAccessResult* result) {
        // The result is thrown as a pointer, so whoever catches it has to delete it.
        delete result;
        return E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CBUnitConversion::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTUnitConversion, static_cast<IBTUnitConversion*>(this)}});
}

HRESULT CBUnitConversion::Convert(IBTDatabaseTransaction* transaction, double* value) {
    return Guarded(value != nullptr, [&] { m_function->Convert(transaction, value); });
}

HRESULT CBUnitConversion::ConvertArray(IBTDatabaseTransaction* transaction, double* values, long count) {
    // With a count of 0 or less a null array is accepted, and the function still gets the call.
    return Guarded(count <= 0 || values != nullptr, [&] { m_function->ConvertArray(transaction, values, count); });
}

HRESULT CBUnitConversion::ConvertRange(IBTDatabaseTransaction* transaction, double* minimum, double* maximum) {
    return Guarded(minimum != nullptr && maximum != nullptr,
                   [&] { m_function->ConvertRange(transaction, minimum, maximum); });
}

HRESULT CBUnitConversion::ConvertArrayRange(IBTDatabaseTransaction* transaction, double* minimums,
                                            double* maximums, long count) {
    // Both arrays are needed as soon as there is one element.
    return Guarded(count <= 0 || (minimums != nullptr && maximums != nullptr),
                   [&] { m_function->ConvertArrayRange(transaction, minimums, maximums, count); });
}

HRESULT CBUnitConversion::ConvertRelative(IBTDatabaseTransaction* transaction, double* value, double reference) {
    return Guarded(value != nullptr, [&] { m_function->ConvertRelative(transaction, value, reference); });
}

HRESULT CBUnitConversion::ConvertArrayRelative(IBTDatabaseTransaction* transaction, double* values, long count,
                                               double reference) {
    return Guarded(count <= 0 || values != nullptr,
                   [&] { m_function->ConvertArrayRelative(transaction, values, count, reference); });
}

}  // namespace BtGIBTUnitConversion
