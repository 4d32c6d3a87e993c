#pragma once
// The unit-conversion classes both database plug-ins export. Each stores its constant Y, also where its
// formula has none, and overrides Convert only; the base applies Convert to arrays, ranges and relative
// values. No conversion checks its input: a logarithm of 0 or of a negative value, or a division by a Y of
// 0, gives what IEEE arithmetic gives.

#include "PluginVisibility.h"

#include "CUnitConvFunction.h"

// The constant and the assignment every conversion class shares.
class PAVEX_PLUGIN_EXPORT CConvWithY : public BtCommon::CUnitConvFunction {
public:
    explicit CConvWithY(double y) : m_y(y) {}
    CConvWithY(const CConvWithY& other) = default;
    CConvWithY& operator=(const CConvWithY& other);
    ~CConvWithY() override;

protected:
    double m_y;
};

#define PAVEX_DECLARE_CONVERSION(Name)                                               \
    class PAVEX_PLUGIN_EXPORT CConv_##Name : public CConvWithY {                     \
    public:                                                                          \
        explicit CConv_##Name(double y);                                             \
        CConv_##Name(const CConv_##Name& other);                                     \
        CConv_##Name& operator=(const CConv_##Name& other);                          \
        ~CConv_##Name() override;                                                    \
        void Convert(IBTDatabaseTransaction* transaction, double* value) override;   \
    };

PAVEX_DECLARE_CONVERSION(Add)
PAVEX_DECLARE_CONVERSION(Sub)
PAVEX_DECLARE_CONVERSION(Mul)
PAVEX_DECLARE_CONVERSION(Div)
PAVEX_DECLARE_CONVERSION(10MulLgX)
PAVEX_DECLARE_CONVERSION(10MulLgX_AddY)
PAVEX_DECLARE_CONVERSION(10MulLgX_SubY)
PAVEX_DECLARE_CONVERSION(20MulLgX)
PAVEX_DECLARE_CONVERSION(20MulLgX_AddY)
PAVEX_DECLARE_CONVERSION(20MulLgX_SubY)
PAVEX_DECLARE_CONVERSION(PowVDiv10)
PAVEX_DECLARE_CONVERSION(PowVDiv10_MulY)
PAVEX_DECLARE_CONVERSION(PowVDiv10_DivY)
PAVEX_DECLARE_CONVERSION(PowVDiv20)
PAVEX_DECLARE_CONVERSION(PowVDiv20_MulY)
PAVEX_DECLARE_CONVERSION(PowVDiv20_DivY)

#undef PAVEX_DECLARE_CONVERSION
