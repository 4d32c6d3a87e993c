/*
 * Defines the conversion classes and their factories from one macro, so a class differs from its
 * siblings only in name and formula. A factory stores y in the new object, and Convert later reads
 * the value through the pointer, applies the formula and writes the result back to the same place.
 * Convert changes no member, so one object can serve any number of calls.
 */
#include "UnitConversions.h"

#include <cmath>
#include <new>

// Copies the constant alone and does not call the base class's assignment. The assignments the
// macro defines all end up here.
CConvWithY& CConvWithY::operator=(const CConvWithY& other) {
    m_y = other.m_y;
    return *this;
}

// Defined here and not in the header: as the first virtual function with a body outside the class,
// it makes this source the one that emits the class's virtual table and type information.
CConvWithY::~CConvWithY() = default;

// The constructors, the copy, the assignment (one body for all: it copies Y) and the destructor of a
// class, its Convert (formula of the value v and the constant m_y), and its factory CreateCConv_<Name>(y),
// whose object the database deletes through the virtual destructor.
#define PAVEX_DEFINE_CONVERSION(Name, formula)                                                          \
    CConv_##Name::CConv_##Name(double y) : CConvWithY(y) {}                                            \
    CConv_##Name::CConv_##Name(const CConv_##Name& other) = default;                                    \
    CConv_##Name& CConv_##Name::operator=(const CConv_##Name& other) {                                  \
        CConvWithY::operator=(other);                                                                   \
        return *this;                                                                                   \
    }                                                                                                   \
    CConv_##Name::~CConv_##Name() = default;                                                            \
    void CConv_##Name::Convert(IBTDatabaseTransaction* /*transaction*/, double* value) {                \
        const double v = *value;                                                                        \
        *value = (formula);                                                                             \
    }                                                                                                   \
    PAVEX_PLUGIN_C_EXPORT BtCommon::CUnitConvFunction* CreateCConv_##Name(double y) {                   \
        return new (std::nothrow) CConv_##Name(y);                                                      \
    }

PAVEX_DEFINE_CONVERSION(Add, v + m_y)
PAVEX_DEFINE_CONVERSION(Sub, v - m_y)
PAVEX_DEFINE_CONVERSION(Mul, m_y * v)
PAVEX_DEFINE_CONVERSION(Div, v / m_y)
PAVEX_DEFINE_CONVERSION(10MulLgX, 10.0 * std::log10(v))
PAVEX_DEFINE_CONVERSION(10MulLgX_AddY, 10.0 * std::log10(v) + m_y)
PAVEX_DEFINE_CONVERSION(10MulLgX_SubY, 10.0 * std::log10(v) - m_y)
PAVEX_DEFINE_CONVERSION(20MulLgX, 20.0 * std::log10(v))
PAVEX_DEFINE_CONVERSION(20MulLgX_AddY, 20.0 * std::log10(v) + m_y)
PAVEX_DEFINE_CONVERSION(20MulLgX_SubY, 20.0 * std::log10(v) - m_y)
PAVEX_DEFINE_CONVERSION(PowVDiv10, std::pow(10.0, 0.1 * v))
PAVEX_DEFINE_CONVERSION(PowVDiv10_MulY, std::pow(10.0, 0.1 * v) * m_y)
PAVEX_DEFINE_CONVERSION(PowVDiv10_DivY, std::pow(10.0, 0.1 * v) / m_y)
PAVEX_DEFINE_CONVERSION(PowVDiv20, std::pow(10.0, 0.05 * v))
PAVEX_DEFINE_CONVERSION(PowVDiv20_MulY, std::pow(10.0, 0.05 * v) * m_y)
PAVEX_DEFINE_CONVERSION(PowVDiv20_DivY, std::pow(10.0, 0.05 * v) / m_y)

#undef PAVEX_DEFINE_CONVERSION
