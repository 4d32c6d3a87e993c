#pragma once
// A numeric scalar seen as long or double, in the unit given at construction (empty: the parameter's
// own). It reaches int32 and double parameters alike; a long view truncates a double toward zero.
// Range mode 2 refuses values outside the limits; the default clamps them.

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "CDbParBase.h"
#include "DbAccessResult.h"
#include "ParValidation.h"

// Runs an access that returns its own HRESULT, and turns a refusal it throws into one.
template <class Access>
HRESULT ParAccessResult(Access&& access) {
    try {
        return access();
    } catch (CDbAccessResult* result) {
        const long reason = result->GetAcceptance().GetErrorReason();
        delete result;
        return reason == ValueOutOfRange ? E_INVALIDARG : reason == ValueNotChangeable ? E_ACCESSDENIED : E_FAIL;
    }
}

template <class T>
class CDbParNumScalar : public CDbParBase, public IBTNumScalarControl {
public:
    CDbParNumScalar(const CDbTaBase& transaction, const CBtString& path, long notifyFlag, const CBtString& unit = {})
        : CDbParBase(transaction, path, notifyFlag), m_unit(unit.ToUtf8()) {}
    CDbParNumScalar(const CSmartPtr<IBTDatabaseGroupNavigation>& navigation, const CBtString& path, long notifyFlag,
                    const CBtString& unit = {})
        : CDbParBase(navigation, path, notifyFlag), m_unit(unit.ToUtf8()) {}
    CDbParNumScalar(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
                    const CBtString& unit)
        : CDbParBase(entries, index, transaction), m_unit(unit.ToUtf8()) {}

    T Val() { return Out(NumberOf(Entry().value)); }
    T Val(const CBtString& unit) { return Out(NumberOf(Entry().value), unit); }
    void SetVal(T value) { WriteValue(In(static_cast<double>(value)), m_rangeMode); }
    // In the unit given here (empty: the object's).
    void SetVal(T value, const CBtString& unit) { WriteValue(In(static_cast<double>(value), unit), m_rangeMode); }

    // The limits and default as they stand in this object's transaction.
    T Min(const CBtString& unit = {}) { return Out(Entry().min, unit); }
    T Max(const CBtString& unit = {}) { return Out(Entry().max, unit); }
    T Default(const CBtString& unit = {}) { return Out(Entry().defaultValue, unit); }
    // Change a limit or the default; the value follows the limits (clamped, and named in the
    // notification). A minimum above the maximum, or the reverse, is ValueOutOfRange; a default outside
    // the limits is clamped, or refused in range mode 2. With a state, the parameter also takes its
    // enable state.
    void SetMin(T value, const CBtString& unit = {}) { SetLimit(EParLimit::Min, value, unit); }
    void SetMax(T value, const CBtString& unit = {}) { SetLimit(EParLimit::Max, value, unit); }
    void SetDefault(T value, const CBtString& unit = {}) { SetLimit(EParLimit::Default, value, unit); }
    void SetMin(T value, const CBtString& unit, const CParState& state) { SetLimit(EParLimit::Min, value, unit, &state); }
    void SetMax(T value, const CBtString& unit, const CParState& state) { SetLimit(EParLimit::Max, value, unit, &state); }
    void SetDefault(T value, const CBtString& unit, const CParState& state) {
        SetLimit(EParLimit::Default, value, unit, &state);
    }
    // An increment is a difference: only the scale of the unit applies.
    T Incr(const CBtString& unit = {}) { return Out(Description().increment, unit); }

    long GetRangeMode() const { return m_rangeMode; }

    // The object lives on its caller's stack, so the counts have no say in its life.
    IUnknown* GetIUnknown() { return static_cast<IBTNumScalarControl*>(this); }
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        *ppv = riid == IID_IUnknown || riid == IID_IBTNumScalarControl ? static_cast<IBTNumScalarControl*>(this)
                                                                        : nullptr;
        return *ppv == nullptr ? E_NOINTERFACE : S_OK;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    STDMETHODIMP GetPath(BSTR* path) override { return Text(path, Path()); }
    STDMETHODIMP GetUnit(BSTR* unit) override { return Text(unit, m_unit); }
    STDMETHODIMP GetValue(double* value) override {
        return Number(value, [&] { return static_cast<double>(Val()); });
    }
    STDMETHODIMP SetValue(double value) override {
        return ParAccessResult([&] {
            SetVal(Narrow(value));
            return S_OK;
        });
    }
    STDMETHODIMP GetMin(double* value) override { return Number(value, [&] { return static_cast<double>(Min()); }); }
    STDMETHODIMP GetMax(double* value) override { return Number(value, [&] { return static_cast<double>(Max()); }); }
    STDMETHODIMP GetDefault(double* value) override {
        return Number(value, [&] { return static_cast<double>(Default()); });
    }
    STDMETHODIMP GetIncrement(double* value) override {
        return Number(value, [&] { return static_cast<double>(Incr()); });
    }
    STDMETHODIMP GetEnable(long* enable) override {
        if (enable == nullptr) return E_POINTER;
        return ParAccessResult([&] {
            *enable = State().GetEnable();
            return S_OK;
        });
    }
    STDMETHODIMP SetRangeMode(long mode) override {
        m_rangeMode = mode;
        return S_OK;
    }
    STDMETHODIMP GetRangeMode(long* mode) override {
        if (mode == nullptr) return E_POINTER;
        *mode = m_rangeMode;
        return S_OK;
    }

private:
    static HRESULT Text(BSTR* out, const std::string& text) {
        if (out == nullptr) return E_POINTER;
        *out = CBtString(text.c_str()).Copy();
        return S_OK;
    }
    template <class Read>
    static HRESULT Number(double* out, Read&& read) {
        if (out == nullptr) return E_POINTER;
        return ParAccessResult([&] {
            *out = read();
            return S_OK;
        });
    }
    double NumberOf(const CParValue& value) {
        if (const double* real = std::get_if<double>(&value)) return *real;
        if (const long* integer = std::get_if<long>(&value)) return static_cast<double>(*integer);
        ThrowDbAccessResult(WrongValueState, Fatal, Path());
    }
    double Convert(double value, const std::string& from, const std::string& to) {
        return ConvertValue(value, from, to);
    }
    T Out(double value, const CBtString& unit = {}) {
        const std::string wanted = unit.IsNull() || unit.Length() == 0 ? m_unit : unit.ToUtf8();
        return Narrow(Convert(value, Description().unit, wanted));
    }
    static T Narrow(double value) {
        if constexpr (std::is_integral_v<T>) {
            // The long view is 32 bits wide, as the callers' long is; it saturates rather than wrap.
            if (std::isnan(value)) return 0;
            return static_cast<T>(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0)));
        } else {
            return static_cast<T>(value);
        }
    }
    double In(double value, const CBtString& unit = {}) {
        const CParDescription& par = Description();
        if (par.type != EParType::Long && par.type != EParType::Double) {
            ThrowDbAccessResult(WrongValueState, Fatal, Path());
        }
        return Convert(value, unit.IsNull() || unit.Length() == 0 ? m_unit : unit.ToUtf8(), par.unit);
    }
    void SetLimit(EParLimit which, T value, const CBtString& unit, const CParState* state = nullptr) {
        const double limit = In(static_cast<double>(value), unit);
        Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) {
            transaction->SetLimit(path, which, limit, m_rangeMode);
            if (state != nullptr) transaction->SetEnable(path, state->GetEnable());
        });
    }

    std::string m_unit;
    long m_rangeMode = 0;
};
