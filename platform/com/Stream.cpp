/*
 * Implements a byte stream and a property bag that live in memory. The stream is a byte vector
 * with one position, which Read, Write and Seek share. The bag maps lower-cased UTF-8 names to
 * VARIANTs that it owns: Write copies values in, Read and text convert them on the way out, and
 * every lookup goes through key so that spellings agree.
 */
#include "com/Stream.h"

#include <algorithm>
#include <cstring>

namespace com {

namespace {

// MemoryStream answers this identifier, which tells memoryStreamBytes that its downcast is valid.
constexpr IID kMemoryStreamIid = com::guid("{C1D7A3E5-2B4F-4C6D-8E0A-1B3C5D7E9F02}");

class MemoryStream final : public IStream, public RefCounted {
public:
    explicit MemoryStream(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IStream || riid == kMemoryStreamIid) {
            *ppv = static_cast<IStream*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        if (pv == nullptr && cb > 0) return STG_E_INVALIDPOINTER;
        // A position past the end, reached by Seek or by shrinking with SetSize, means nothing is
        // available; a bare subtraction would wrap around. With 10 bytes, position 8 and cb 4, n
        // is 2 and the result is S_FALSE.
        const std::size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
        const std::size_t n = std::min<std::size_t>(cb, available);
        if (n > 0) std::memcpy(pv, m_bytes.data() + m_position, n);
        m_position += n;
        if (pcbRead) *pcbRead = static_cast<ULONG>(n);
        return n == cb ? S_OK : S_FALSE;
    }
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (pv == nullptr && cb > 0) return STG_E_INVALIDPOINTER;
        // Grows only when the write passes the end. With 10 bytes and position 15, writing 2 gives
        // 17 bytes, and resize fills offsets 10 to 14 with zeros.
        if (m_position + cb > m_bytes.size()) m_bytes.resize(m_position + cb);
        if (cb > 0) std::memcpy(m_bytes.data() + m_position, pv, cb);
        m_position += cb;
        if (pcbWritten) *pcbWritten = cb;
        return S_OK;
    }
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override {
        std::int64_t base = 0;
        if (origin == STREAM_SEEK_CUR) {
            base = static_cast<std::int64_t>(m_position);
        } else if (origin == STREAM_SEEK_END) {
            base = static_cast<std::int64_t>(m_bytes.size());
        } else if (origin != STREAM_SEEK_SET) {
            return STG_E_INVALIDFUNCTION;
        }
        // The move is signed: from the end of 10 bytes, -3 gives position 7. A target past the end
        // is accepted and leaves the size alone until a Write.
        const std::int64_t target = base + move.QuadPart;
        if (target < 0) return STG_E_INVALIDFUNCTION;
        m_position = static_cast<std::size_t>(target);
        if (newPosition) newPosition->QuadPart = m_position;
        return S_OK;
    }
    HRESULT SetSize(ULARGE_INTEGER size) override {
        m_bytes.resize(static_cast<std::size_t>(size.QuadPart));
        return S_OK;
    }

    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};

}  // namespace

ComPtr<IStream> createMemoryStream(std::vector<BYTE> initial) {
    return ComPtr<IStream>::attach(new MemoryStream(std::move(initial)));
}

std::vector<BYTE> memoryStreamBytes(IStream* stream) {
    if (stream == nullptr) return {};
    void* p = nullptr;
    if (FAILED(stream->QueryInterface(kMemoryStreamIid, &p))) return {};
    // The void pointer was made from an IStream pointer, so it must return to that type before the
    // downcast. QueryInterface added a reference, which is released once the bytes are copied.
    auto* memory = static_cast<MemoryStream*>(static_cast<IStream*>(p));
    std::vector<BYTE> bytes = memory->m_bytes;
    memory->Release();
    return bytes;
}

HRESULT MemoryPropertyBag::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IPropertyBag) {
        *ppv = static_cast<IPropertyBag*>(this);
        addRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

MemoryPropertyBag::~MemoryPropertyBag() {
    // The map does not free what a VARIANT owns, such as a BSTR, so each value is cleared by hand.
    for (auto& [name, value] : m_values) VariantClear(&value);
}

std::string MemoryPropertyBag::key(LPCOLESTR name) {
    // A null name becomes the empty key.
    std::string k = utf8FromUtf16(name != nullptr ? std::u16string_view(name) : std::u16string_view());
    for (char& c : k) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return k;
}

HRESULT MemoryPropertyBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*) {
    if (value == nullptr) return E_POINTER;
    auto it = m_values.find(key(name));
    if (it == m_values.end()) return E_INVALIDARG;
    // Saved first because VariantInit sets the type to VT_EMPTY. It frees nothing, so the caller's
    // variant must not own anything on entry.
    const VARTYPE wanted = value->vt;
    VariantInit(value);
    if (wanted == VT_EMPTY) return VariantCopy(value, &it->second);
    return VariantChangeType(value, &it->second, 0, wanted);
}

HRESULT MemoryPropertyBag::Write(LPCOLESTR name, VARIANT* value) {
    if (value == nullptr) return E_POINTER;
    VARIANT copy;
    VariantInit(&copy);
    // Copying before touching the slot keeps the old value on failure. VariantCopyInd also follows
    // VT_BYREF, so the bag keeps no pointer to the caller's variable.
    const HRESULT hr = VariantCopyInd(&copy, value);
    if (FAILED(hr)) return hr;
    VARIANT& slot = m_values[key(name)];
    VariantClear(&slot);
    // The slot takes over what copy owns, which is why copy is not cleared.
    slot = copy;
    return S_OK;
}

bool MemoryPropertyBag::has(const std::string& name) const {
    std::u16string wide = utf16FromUtf8(name);
    return m_values.count(key(wide.c_str())) != 0;
}

std::string MemoryPropertyBag::text(const std::string& name) const {
    std::u16string wide = utf16FromUtf8(name);
    auto it = m_values.find(key(wide.c_str()));
    if (it == m_values.end()) return {};
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &it->second, 0, VT_BSTR))) return {};
    std::string result = utf8FromBstr(text.bstrVal);
    VariantClear(&text);
    return result;
}

void MemoryPropertyBag::remove(const std::string& name) {
    std::u16string wide = utf16FromUtf8(name);
    auto it = m_values.find(key(wide.c_str()));
    if (it == m_values.end()) return;
    VariantClear(&it->second);
    m_values.erase(it);
}

}  // namespace com
