#pragma once
// A unit conversion from a plug-in. A class overrides Convert; the other operations apply it to each
// value of an array, to both ends of a range, or to a relative value (a difference from a reference).

struct IBTDatabaseTransaction;

namespace BtCommon {

class CUnitConvFunction {
public:
    CUnitConvFunction() = default;
    CUnitConvFunction(const CUnitConvFunction&) = default;
    CUnitConvFunction& operator=(const CUnitConvFunction&) = default;
    virtual ~CUnitConvFunction();

    virtual void Convert(IBTDatabaseTransaction* transaction, double* value) = 0;
    virtual void ConvertArray(IBTDatabaseTransaction* transaction, double* values, long count);
    virtual void ConvertRange(IBTDatabaseTransaction* transaction, double* minimum, double* maximum);
    virtual void ConvertArrayRange(IBTDatabaseTransaction* transaction, double* minimums, double* maximums, long count);
    // value is a difference from reference; it becomes the difference of the converted values.
    virtual void ConvertRelative(IBTDatabaseTransaction* transaction, double* value, double reference);
    virtual void ConvertArrayRelative(IBTDatabaseTransaction* transaction, double* values, long count, double reference);
};

}  // namespace BtCommon

// GetCUconv_<Name>: the plug-in's own conversion object, never deleted by the caller.
using GetUnitConversionProc = BtCommon::CUnitConvFunction* (*)();
// CreateCConv_<Name>(y): a new object of the conversion class CConv_<Name> with its constant; the caller
// deletes it (through the virtual destructor); null when allocation fails.
using CreateUnitConversionProc = BtCommon::CUnitConvFunction* (*)(double y);
