#pragma once
// What the SCPI parser service and a component with a command tree exchange: the parsed parameter record,
// the command handler the service calls with each recognised command, the output buffer a query answers
// into, the block data of a definite-length block parameter, and the device handler of the IEEE 488.2
// instrument operations. Methods stand in slot order.

#include <cstddef>
#include <cstdint>

#include "com/Bstr.h"
#include "com/Unknown.h"
#include "com/Variant.h"

struct IBTScpiBlockData;

enum BT_SCPI_PARAMTYPE : std::int32_t {
    eBT_SCPI_PARAMTYPE_NUMB = 2,   // decimal number, its text as typed
    eBT_SCPI_PARAMTYPE_CHAR = 3,   // character data: a mnemonic of the tree
    eBT_SCPI_PARAMTYPE_STRG = 4,   // string, without its quotes
    eBT_SCPI_PARAMTYPE_BLOCK = 5,  // definite-length block data
};

// One parsed parameter, little-endian, fixed layout.
struct BT_SCPI_PARAMETER {
    BT_SCPI_PARAMTYPE eParamType;
    ULONG udwSubServiceID;        // character data: the mnemonic's id
    BYTE uchAsciiBuf[1024];       // zero-terminated parameter text
    LONG sdwExponent;
    ULONG udwSuffixID;            // a number's unit id (the default unit's when none was typed)
    LONG sdwActualUnitID;
    VARIANT_BOOL bIsDefaultUnit;  // non-zero when no unit was typed; the slot has 4 bytes
    ULONG udwAsciiBufLen;         // bytes of text in uchAsciiBuf, without the terminator
    ULONG udwBlockLen;
    IBTScpiBlockData* pIBlockData;
};
static_assert(offsetof(BT_SCPI_PARAMETER, udwSubServiceID) == 4);
static_assert(offsetof(BT_SCPI_PARAMETER, uchAsciiBuf) == 8);
static_assert(offsetof(BT_SCPI_PARAMETER, sdwExponent) == 1032);
static_assert(offsetof(BT_SCPI_PARAMETER, udwSuffixID) == 1036);
static_assert(offsetof(BT_SCPI_PARAMETER, sdwActualUnitID) == 1040);
static_assert(offsetof(BT_SCPI_PARAMETER, bIsDefaultUnit) == 1044);
static_assert(offsetof(BT_SCPI_PARAMETER, udwAsciiBufLen) == 1048);
static_assert(offsetof(BT_SCPI_PARAMETER, udwBlockLen) == 1052);
static_assert(offsetof(BT_SCPI_PARAMETER, pIBlockData) == 1056);

// Numeric header suffixes handed to Execute; 0 where none was typed.
constexpr int kScpiSuffixCount = 10;

// The answer of one query. A component writes the elements' bytes through WriteBytes and closes a block
// element with EndBlockElement.
struct IBTScpiOutputBuffer : IUnknown {
    // Writes the last bytes of a block element (none for uLength 0) and closes the element.
    virtual HRESULT EndBlockElement(ULONG uLength, const BYTE* pData, ULONG* puWritten) = 0;
    virtual HRESULT WriteBytes(ULONG uLength, const BYTE* pData, ULONG* puWritten) = 0;

protected:
    ~IBTScpiOutputBuffer() = default;
};

struct IBTScpiBlockData : IUnknown {
    // The block's bytes, valid while the object lives.
    virtual HRESULT GetBlockData(const BYTE** ppData, ULONG* puLength) = 0;

protected:
    ~IBTScpiBlockData() = default;
};

struct IBTScpiCommandHandler : IUnknown {
    // One recognised program message unit. sdwSuffixes: kScpiSuffixCount numeric header suffixes as
    // typed, in the order of the header's nodes that take one. bstrDevDepInfo: the header as typed, the
    // text that goes after ';' into an error report. The outcome travels through the service's error
    // queue; the HRESULT says only whether the call itself worked.
    virtual HRESULT Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                            BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo,
                            IBTScpiOutputBuffer* pIOutputBuffer) = 0;

protected:
    ~IBTScpiCommandHandler() = default;
};

struct IBTScpiDeviceHandler : IUnknown {
    virtual HRESULT GotoLocal() = 0;
    virtual HRESULT GotoRemote() = 0;
    virtual HRESULT LocalLockout(VARIANT_BOOL bLock) = 0;
    virtual HRESULT DeviceClear() = 0;
    virtual HRESULT Trigger() = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT SystemPreset() = 0;
    virtual HRESULT Calibrate(LONG* piResult) = 0;
    // *pvtbSuccess comes preset to VARIANT_TRUE; a handler that finds a fault sets VARIANT_FALSE.
    virtual HRESULT Selftest(VARIANT_BOOL* pvtbSuccess) = 0;
    virtual HRESULT GetDeviceOptions(BSTR* pbsDeviceOptions) = 0;
    virtual HRESULT GetFirmwareLevel(BSTR* pbsFirmwareLevel) = 0;

protected:
    ~IBTScpiDeviceHandler() = default;
};

inline constexpr IID IID_IBTScpiCommandHandler = com::guid("{EC60A103-09A4-11D6-AAF8-00B0D06442AD}");
inline constexpr IID IID_IBTScpiDeviceHandler = com::guid("{3E4A3983-2D25-11D6-AB2B-00B0D06442AD}");
inline constexpr IID IID_IBTScpiOutputBuffer = com::guid("{B31FE856-3950-438A-A6D2-23F07EFCA6F4}");
inline constexpr IID IID_IBTScpiBlockData = com::guid("{0CE35391-C2CF-4A34-870D-6845E36A7319}");
