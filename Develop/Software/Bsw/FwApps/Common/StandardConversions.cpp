// The four conversion objects the plug-ins own: each a static object of its own class, built when the
// library loads and destroyed when it unloads; callers never delete them.

#include <cmath>

#include "UnitConversions.h"

namespace {

// dBm against dBµV at 50 Ω: 10·log10(|50|) is taken on every call and added in this order.
double referencePowerOf50Ohm() {
    return 10.0 * std::log10(std::fabs(50.0));
}

class CUconv_BitPs2BytePs final : public BtCommon::CUnitConvFunction {
public:
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override { *value = *value * 0.125; }
};

class CUconv_BytePs2BitPs final : public BtCommon::CUnitConvFunction {
public:
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override { *value = *value * 8.0; }
};

class CUconv_dBm2dBuV final : public BtCommon::CUnitConvFunction {
public:
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override {
        *value = (referencePowerOf50Ohm() + *value) + 90.0;
    }
};

class CUconv_dBuV2dBm final : public BtCommon::CUnitConvFunction {
public:
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override {
        *value = (*value - referencePowerOf50Ohm()) - 90.0;
    }
};

CUconv_BitPs2BytePs g_bitPs2BytePs;
CUconv_BytePs2BitPs g_bytePs2BitPs;
CUconv_dBm2dBuV g_dBm2dBuV;
CUconv_dBuV2dBm g_dBuV2dBm;

}  // namespace

PAVEX_PLUGIN_C_EXPORT BtCommon::CUnitConvFunction* GetCUconv_BitPs2BytePs() {
    return &g_bitPs2BytePs;
}

PAVEX_PLUGIN_C_EXPORT BtCommon::CUnitConvFunction* GetCUconv_BytePs2BitPs() {
    return &g_bytePs2BitPs;
}

PAVEX_PLUGIN_C_EXPORT BtCommon::CUnitConvFunction* GetCUconv_dBm2dBuV() {
    return &g_dBm2dBuV;
}

PAVEX_PLUGIN_C_EXPORT BtCommon::CUnitConvFunction* GetCUconv_dBuV2dBm() {
    return &g_dBuV2dBm;
}
