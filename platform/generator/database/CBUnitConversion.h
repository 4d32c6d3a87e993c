#pragma once
// The HRESULT form of a unit conversion: IBTUnitConversion over a plug-in's CUnitConvFunction. A
// conversion object lives as long as its owner keeps it (the plug-ins' objects live as long as the
// library), so reference counting only counts. No exception leaves a method: a null pointer is E_POINTER,
// a missing conversion E_UNEXPECTED, a failure inside the conversion E_FAIL.

#include <atomic>

#include "CUnitConvFunction.h"
#include "com/Guid.h"
#include "com/Unknown.h"

inline constexpr IID IID_IBTUnitConversion = com::guid("{5C1E3A13-6B0E-4C53-9E1B-2B7A7E0D4A11}");

struct IBTUnitConversion : IUnknown {
    STDMETHOD(Convert)(IBTDatabaseTransaction* transaction, double* value) = 0;
    STDMETHOD(ConvertArray)(IBTDatabaseTransaction* transaction, double* values, long count) = 0;
    STDMETHOD(ConvertRange)(IBTDatabaseTransaction* transaction, double* minimum, double* maximum) = 0;
    STDMETHOD(ConvertArrayRange)(IBTDatabaseTransaction* transaction, double* minimums, double* maximums,
                                 long count) = 0;
    STDMETHOD(ConvertRelative)(IBTDatabaseTransaction* transaction, double* value, double reference) = 0;
    STDMETHOD(ConvertArrayRelative)(IBTDatabaseTransaction* transaction, double* values, long count,
                                    double reference) = 0;

protected:
    ~IBTUnitConversion() = default;
};

namespace BtGIBTUnitConversion {

class CBUnitConversion : public IBTUnitConversion {
public:
    explicit CBUnitConversion(BtCommon::CUnitConvFunction* function = nullptr) : m_function(function) {}
    CBUnitConversion(const CBUnitConversion& other) : m_function(other.m_function) {}
    CBUnitConversion& operator=(const CBUnitConversion& other) {
        m_function = other.m_function;
        return *this;
    }
    virtual ~CBUnitConversion() = default;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override { return --m_references; }

    STDMETHODIMP Convert(IBTDatabaseTransaction* transaction, double* value) override;
    STDMETHODIMP ConvertArray(IBTDatabaseTransaction* transaction, double* values, long count) override;
    STDMETHODIMP ConvertRange(IBTDatabaseTransaction* transaction, double* minimum, double* maximum) override;
    STDMETHODIMP ConvertArrayRange(IBTDatabaseTransaction* transaction, double* minimums, double* maximums,
                                   long count) override;
    STDMETHODIMP ConvertRelative(IBTDatabaseTransaction* transaction, double* value, double reference) override;
    STDMETHODIMP ConvertArrayRelative(IBTDatabaseTransaction* transaction, double* values, long count,
                                      double reference) override;

    BtCommon::CUnitConvFunction* Function() const { return m_function; }

private:
    template <class Call>
    HRESULT Guarded(bool pointersGiven, Call&& call);

    BtCommon::CUnitConvFunction* m_function;
    std::atomic<ULONG> m_references{1};
};

}  // namespace BtGIBTUnitConversion
