/*
 * Declares the contract by which an interface pointer crosses contexts. The sending side asks for
 * the unmarshal class and the size limit, then writes with MarshalInterface; the receiving side
 * creates that class and reads the same stream with UnmarshalInterface. Data that will not be
 * unmarshaled goes to ReleaseMarshalData instead.
 */
#pragma once
// IMarshal: how an object writes an interface pointer into a stream for another context and how the
// receiver reads it back.

#include "com/Stream.h"

struct IMarshal : IUnknown {
    virtual HRESULT GetUnmarshalClass(REFIID riid, void* pv, DWORD dwDestContext, void* pvDestContext,
                                      DWORD mshlflags, CLSID* pCid) = 0;
    virtual HRESULT GetMarshalSizeMax(REFIID riid, void* pv, DWORD dwDestContext, void* pvDestContext,
                                      DWORD mshlflags, DWORD* pSize) = 0;
    virtual HRESULT MarshalInterface(IStream* pStm, REFIID riid, void* pv, DWORD dwDestContext,
                                     void* pvDestContext, DWORD mshlflags) = 0;
    virtual HRESULT UnmarshalInterface(IStream* pStm, REFIID riid, void** ppv) = 0;
    virtual HRESULT ReleaseMarshalData(IStream* pStm) = 0;
    virtual HRESULT DisconnectObject(DWORD dwReserved) = 0;

protected:
    // Protected and not virtual, so an object cannot be deleted through this interface; its
    // lifetime runs through Release.
    ~IMarshal() = default;
};

constexpr DWORD MSHCTX_LOCAL = 0;
constexpr DWORD MSHCTX_NOSHAREDMEM = 1;
constexpr DWORD MSHCTX_DIFFERENTMACHINE = 2;
constexpr DWORD MSHCTX_INPROC = 3;

constexpr DWORD MSHLFLAGS_NORMAL = 0;
constexpr DWORD MSHLFLAGS_TABLESTRONG = 1;
constexpr DWORD MSHLFLAGS_TABLEWEAK = 2;

inline constexpr IID IID_IMarshal = com::guid("{00000003-0000-0000-C000-000000000046}");
