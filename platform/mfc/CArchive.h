#pragma once
// CArchive: the byte-exact MFC archive over a CFile. Numbers are little-endian whatever the host;
// strings carry the MFC length prefix; objects are written in the MFC persistent-object format with
// class records and back-references. The archive buffers: a store reaches the file on Flush or Close,
// and a load reads ahead, so direct file access in between must go through Flush first.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>

#include "mfc/CArchiveException.h"
#include "mfc/CFile.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // A store archive still open is flushed (failures are dropped: destructors cannot throw).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_bLoading ? TRUE : FALSE; }
    BOOL IsStoring() const { return m_bLoading ? FALSE : TRUE; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax ? TRUE : FALSE; }
    CFile* GetFile() const { return m_pFile; }

    // Store: writes the buffer to the file. Load: drops what was read ahead and moves the file back to
    // the archive's position, so that the file can be read directly from there.
    void Flush();
    void Close();
    // Detaches from the file without flushing and without throwing.
    void Abort();

    // Fewer bytes than asked only at the end of the data; never throws for that.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Text lines: LF ends a line, a CR right before it is dropped, a last line without LF counts.
    BOOL ReadString(CString& rString);
    // The bytes as they are; no line end is added.
    void WriteString(LPCTSTR lpsz);

    // Element counts: 16 bits below 0xFFFF, else 0xFFFF and 32 bits.
    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    // MFC string length prefix; *pWide tells whether the wide form (UTF-16 units) was found.
    UINT ReadStringLength(bool* pWide);
    void WriteStringLength(UINT nLength);

    CObject* ReadObject(const CRuntimeClass* pClass);
    void WriteObject(const CObject* pOb);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void WriteClass(const CRuntimeClass* pClassRef);
    // Gives an object an index without storing it, so that stored objects may refer to it.
    void MapObject(const CObject* pOb);

    // The stored schema of the object being loaded; (UINT)-1 once read.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    CArchive& operator<<(BYTE by) { return storeBits(by); }
    CArchive& operator<<(char ch) { return storeBits(static_cast<std::uint8_t>(ch)); }
    CArchive& operator<<(WORD w) { return storeBits(w); }
    CArchive& operator<<(short w) { return storeBits(static_cast<std::uint16_t>(w)); }
    CArchive& operator<<(int i) { return storeBits(static_cast<std::uint32_t>(i)); }
    CArchive& operator<<(DWORD dw) { return storeBits(dw); }
    CArchive& operator<<(float f) { return storeBits(std::bit_cast<std::uint32_t>(f)); }
    CArchive& operator<<(double d) { return storeBits(std::bit_cast<std::uint64_t>(d)); }
    // One byte 1 or 0; only a real bool: a pointer never converts to one here, so a literal is stored
    // as an archive string.
    template <std::same_as<bool> B>
    CArchive& operator<<(B b) { return storeBits(static_cast<std::uint8_t>(b ? 1 : 0)); }

    CArchive& operator>>(BYTE& by) { by = loadBits<std::uint8_t>(); return *this; }
    CArchive& operator>>(char& ch) { ch = static_cast<char>(loadBits<std::uint8_t>()); return *this; }
    CArchive& operator>>(WORD& w) { w = loadBits<std::uint16_t>(); return *this; }
    CArchive& operator>>(short& w) { w = static_cast<short>(loadBits<std::uint16_t>()); return *this; }
    CArchive& operator>>(int& i) { i = static_cast<int>(loadBits<std::uint32_t>()); return *this; }
    CArchive& operator>>(DWORD& dw) { dw = loadBits<std::uint32_t>(); return *this; }
    CArchive& operator>>(float& f) { f = std::bit_cast<float>(loadBits<std::uint32_t>()); return *this; }
    CArchive& operator>>(double& d) { d = std::bit_cast<double>(loadBits<std::uint64_t>()); return *this; }
    CArchive& operator>>(bool& b) { b = loadBits<std::uint8_t>() != 0; return *this; }

    CDocument* m_pDocument = nullptr;
    CString m_strFileName;
    UINT m_nObjectSchema = static_cast<UINT>(-1);

private:
    struct ObjectMaps;
    struct ObjectMapsDeleter {
        void operator()(ObjectMaps* maps) const;
    };

    template <std::unsigned_integral U>
    static U littleEndian(U v) {
        if constexpr (std::endian::native == std::endian::big && sizeof(U) > 1) {
            U r = 0;
            for (std::size_t i = 0; i < sizeof(U); ++i) r = static_cast<U>((r << 8) | ((v >> (8 * i)) & 0xFF));
            return r;
        }
        return v;
    }

    template <std::unsigned_integral U>
    CArchive& storeBits(U bits) {
        if (m_bLoading) ThrowWrongMode();
        if (static_cast<std::size_t>(m_lpBufMax - m_lpBufCur) < sizeof(U)) FlushStoreBuffer();
        bits = littleEndian(bits);
        std::memcpy(m_lpBufCur, &bits, sizeof(U));
        m_lpBufCur += sizeof(U);
        return *this;
    }

    template <std::unsigned_integral U>
    U loadBits() {
        if (!m_bLoading) ThrowWrongMode();
        if (static_cast<std::size_t>(m_lpBufMax - m_lpBufCur) < sizeof(U)) FillBuffer(sizeof(U));
        U bits;
        std::memcpy(&bits, m_lpBufCur, sizeof(U));
        m_lpBufCur += sizeof(U);
        return littleEndian(bits);
    }

    void FlushStoreBuffer();
    // Makes at least nBytesNeeded bytes available or throws endOfFile.
    void FillBuffer(std::size_t nBytesNeeded);
    // Reads ahead as far as the file allows; the bytes available afterwards (0 at the end).
    std::size_t RefillBuffer();
    [[noreturn]] void ThrowWrongMode() const;
    [[noreturn]] void Throw(int cause) const;
    ObjectMaps& Maps();
    void CheckCount() const;

    CFile* m_pFile;
    bool m_bLoading;
    UINT m_nMode;
    std::unique_ptr<BYTE[]> m_ownBuffer;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufMax;
    BYTE* m_lpBufCur;
    std::size_t m_nBufSize;
    std::unique_ptr<ObjectMaps, ObjectMapsDeleter> m_pMaps;
    DWORD m_nMapCount = 1;  // index 0 is the null pointer
    int m_nLoadDepth = 0;
};

CArchive& operator<<(CArchive& ar, const CString& string);
CArchive& operator>>(CArchive& ar, CString& string);
CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
