// A control's two stores: its binary property stream and a property bag, each loaded into every
// harness control through the interface a container uses.

#include <cstring>
#include <string>
#include <vector>

#include "ComFuzz.h"
#include "FuzzControls.h"
#include "com/Bstr.h"
#include "com/Stream.h"
#include "com/Variant.h"

namespace {

constexpr std::size_t kMaxControlInput = std::size_t{1} << 20;

// Reads the property bag entries of an input; an entry cut short ends the list.
class BagInput {
public:
    BagInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // Fills the bag; the value kinds are in the order of kKinds.
    void fill(com::MemoryPropertyBag& bag) {
        // An entry is a length byte, the name, a kind byte and the value: the bytes 01 41 02 05
        // write "A" as a VT_I1 of 5. Entries read before a short one stay in the bag.
        while (m_at < m_size) {
            std::string name;
            BYTE kind = 0;
            if (!text(name) || !byte(kind)) return;
            VARIANT value;
            VariantInit(&value);
            // The modulo maps every byte to a kind, so 19 of 17 kinds gives 2. A failed value has
            // no string allocated yet, so returning without VariantClear leaks nothing.
            if (!variant(kind % std::size(kKinds), value)) return;
            bag.Write(com::utf16FromUtf8(name).c_str(), &value);
            VariantClear(&value);
        }
    }

private:
    // VT_BSTR appears twice: text as UTF-8 bytes, then (kUtf16Kind) as raw UTF-16 units.
    static constexpr VARTYPE kKinds[] = {VT_EMPTY, VT_NULL, VT_I1,   VT_UI1,  VT_I2,   VT_UI2,
                                         VT_I4,    VT_UI4,  VT_I8,   VT_R4,   VT_R8,   VT_CY,
                                         VT_DATE,  VT_BOOL, VT_ERROR, VT_BSTR, VT_BSTR};
    // Must stay the index of the second VT_BSTR: both entries give the same vt, and only the index
    // tells variant which text form to read.
    static constexpr std::size_t kUtf16Kind = 16;

    // m_at never passes m_size, so the subtraction cannot wrap. A failed take leaves the position
    // where it was.
    bool take(void* out, std::size_t count) {
        if (m_size - m_at < count) return false;
        if (count > 0) std::memcpy(out, m_data + m_at, count);
        m_at += count;
        return true;
    }
    bool byte(BYTE& out) { return take(&out, 1); }
    bool text(std::string& out) {
        BYTE length = 0;
        if (!byte(length)) return false;
        out.resize(length);
        return take(out.data(), length);
    }
    // The number cases fill the union member of matching width, whatever its type, so VT_R4 can
    // receive a NaN pattern and VT_BOOL values other than 0 and -1.
    bool variant(std::size_t kind, VARIANT& value) {
        value.vt = kKinds[kind];
        switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL: return true;
        case VT_I1:
        case VT_UI1: return take(&value.bVal, 1);
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return take(&value.iVal, 2);
        case VT_I4:
        case VT_UI4:
        case VT_ERROR:
        case VT_R4: return take(&value.lVal, 4);
        case VT_I8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return take(&value.llVal, 8);
        case VT_BSTR: {
            std::string bytes;
            if (!text(bytes)) return false;
            if (kind != kUtf16Kind) {
                value = com::makeVariantUtf8(bytes);
                return true;
            }
            // An odd last byte is dropped: 5 bytes give 2 units. The units are not checked, so
            // lone surrogates pass, and the explicit length below keeps embedded zeros.
            std::u16string units(bytes.size() / 2, u'\0');
            std::memcpy(units.data(), bytes.data(), units.size() * 2);
            value.bstrVal = SysAllocStringLen(units.data(), static_cast<UINT>(units.size()));
            return true;
        }
        default: return false;
        }
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Persist must be the interface that iid names, since the pointer is cast unchecked. New controls
// are made on each call, so no state passes between inputs; a control lacking the interface is
// skipped but still released.
template <class Persist, class Load>
void loadIntoEveryControl(const IID& iid, const Load& load) {
    for (COleControl* control : comfuzz::makeControls()) {
        Persist* persist = nullptr;
        if (SUCCEEDED(control->ExternalQueryInterface(&iid, reinterpret_cast<void**>(&persist)))) {
            load(*persist);
            persist->Release();
        }
        control->ExternalRelease();
    }
}

}  // namespace

int fuzzControlStream(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxControlInput) return 0;
    const std::vector<BYTE> bytes(data, data + size);
    loadIntoEveryControl<IPersistStreamInit>(IID_IPersistStreamInit, [&](IPersistStreamInit& persist) {
        // Each control gets its own stream over the same bytes, so one control's reading cannot
        // move the next one's start.
        if (SUCCEEDED(persist.Load(com::createMemoryStream(bytes).get()))) {
            // What loaded is stored again as it is.
            persist.Save(com::createMemoryStream().get(), TRUE);
        }
    });
    return 0;
}

int fuzzPropertyBag(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxControlInput) return 0;
    // Reference counted, hence on the heap; the one bag serves all controls and is released after
    // the last load.
    auto* bag = new com::MemoryPropertyBag;
    BagInput(data, size).fill(*bag);
    loadIntoEveryControl<IPersistPropertyBag>(IID_IPersistPropertyBag, [&](IPersistPropertyBag& persist) {
        persist.Load(bag, nullptr);
    });
    bag->Release();
    return 0;
}
