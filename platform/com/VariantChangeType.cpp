// VariantChangeType: conversions between the automation types.
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "com/Dispatch.h"
#include "com/Variant.h"

namespace {

// A source value reduced to a number or a text.
struct Value {
    // Tells which of the fields below is meaningful. Empty uses none of them and converts to 0,
    // false or an empty text.
    enum class Kind { Empty, Integer, Real, Text } kind = Kind::Empty;
    std::int64_t integer = 0;
    double real = 0;
    std::u16string text;
};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Trims both ends and narrows each unit to one char. Above 0x7F that loses bits (0x0141 would
// become 'A'), so callers must test ascii before they use the result.
std::string trimmedAscii(std::u16string_view text, bool& ascii) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    std::string out;
    ascii = true;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] > 0x7F) ascii = false;
        out.push_back(static_cast<char>(text[i]));
    }
    return out;
}

// b has to be given in lower case, since only a is folded. Folding by hand covers A to Z and does
// not depend on the process locale.
bool equalsNoCase(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// A text as a number with the "C" conventions; false when it is none.
bool parseNumber(std::u16string_view text, double& out) {
    bool ascii = false;
    std::string s = trimmedAscii(text, ascii);
    if (!ascii || s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars accepts a leading minus but no plus, so a plus is skipped here. A lone "+" then
    // leaves an empty range and is refused.
    if (*first == '+') ++first;
    if (first == last) return false;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    // A text such as "1e999" still counts as a number but yields infinity, so the range checks of
    // the numeric targets answer DISP_E_OVERFLOW instead of DISP_E_TYPEMISMATCH.
    if (ec == std::errc::result_out_of_range) {
        out = std::numeric_limits<double>::infinity();
        return ptr == last;
    }
    // The pointer test refuses trailing characters, as in "12abc"; isfinite refuses "inf" and
    // "nan", which from_chars would parse.
    return ec == std::errc() && ptr == last && std::isfinite(out);
}

// Switches on the whole tag, so a by-reference form, or a type without a number or text form such
// as VT_UNKNOWN, gives DISP_E_TYPEMISMATCH.
HRESULT readValue(const VARIANT& src, Value& v) {
    switch (src.vt) {
    case VT_EMPTY: v.kind = Value::Kind::Empty; return S_OK;
    case VT_I1: v.kind = Value::Kind::Integer; v.integer = src.cVal; return S_OK;
    case VT_UI1: v.kind = Value::Kind::Integer; v.integer = src.bVal; return S_OK;
    case VT_I2: v.kind = Value::Kind::Integer; v.integer = src.iVal; return S_OK;
    case VT_UI2: v.kind = Value::Kind::Integer; v.integer = src.uiVal; return S_OK;
    case VT_I4: v.kind = Value::Kind::Integer; v.integer = src.lVal; return S_OK;
    case VT_UI4: v.kind = Value::Kind::Integer; v.integer = src.ulVal; return S_OK;
    case VT_INT: v.kind = Value::Kind::Integer; v.integer = src.intVal; return S_OK;
    case VT_UINT: v.kind = Value::Kind::Integer; v.integer = src.uintVal; return S_OK;
    case VT_ERROR: v.kind = Value::Kind::Integer; v.integer = src.scode; return S_OK;
    case VT_I8: v.kind = Value::Kind::Integer; v.integer = src.llVal; return S_OK;
    case VT_UI8:
        // Values above 2^63 - 1 do not fit the signed field and travel as a double. Doubles are
        // 2048 apart in that range, so 9223372036854775809 is carried as 9223372036854775808.
        if (src.ullVal > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            v.kind = Value::Kind::Real;
            v.real = static_cast<double>(src.ullVal);
        } else {
            v.kind = Value::Kind::Integer;
            v.integer = static_cast<std::int64_t>(src.ullVal);
        }
        return S_OK;
    // Any non-zero boolVal reads as -1, so a stored 1 and VARIANT_TRUE both become -1 as a VT_I4.
    case VT_BOOL: v.kind = Value::Kind::Integer; v.integer = src.boolVal != 0 ? -1 : 0; return S_OK;
    case VT_R4: v.kind = Value::Kind::Real; v.real = src.fltVal; return S_OK;
    case VT_R8: v.kind = Value::Kind::Real; v.real = src.dblVal; return S_OK;
    case VT_DATE: v.kind = Value::Kind::Real; v.real = src.date; return S_OK;
    // The currency integer counts ten-thousandths: 12345 reads as 1.2345.
    case VT_CY: v.kind = Value::Kind::Real; v.real = static_cast<double>(src.cyVal.int64) / 10000.0; return S_OK;
    case VT_BSTR: v.kind = Value::Kind::Text; v.text = std::u16string(com::bstrView(src.bstrVal)); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

// The value as a whole number in [low, high]; halves go to the even neighbour.
HRESULT toInteger(const Value& v, std::int64_t low, std::uint64_t high, std::int64_t& out, bool& aboveInt64) {
    aboveInt64 = false;
    switch (v.kind) {
    case Value::Kind::Empty: out = 0; return S_OK;
    case Value::Kind::Integer:
        // The sign is tested before the cast. Without that, -1 would turn into
        // 18446744073709551615 and fail the upper bound of VT_I2, although it lies within the
        // range.
        if (v.integer < low || (v.integer >= 0 && static_cast<std::uint64_t>(v.integer) > high)) return DISP_E_OVERFLOW;
        out = v.integer;
        return S_OK;
    case Value::Kind::Real:
    case Value::Kind::Text: {
        double d = v.real;
        // An empty or blank text is a type mismatch here, whereas VT_EMPTY gives 0.
        if (v.kind == Value::Kind::Text && !parseNumber(v.text, d)) return DISP_E_TYPEMISMATCH;
        // nearbyint follows the current rounding mode, so the mode is set to nearest for this one
        // call and then put back: 2.5 gives 2 and 3.5 gives 4.
        const int previous = std::fegetround();
        std::fesetround(FE_TONEAREST);
        const double r = std::nearbyint(d);
        std::fesetround(previous);
        // The bounds apply to the rounded value: for VT_UI1, 255.4 fits as 255, while 255.5 rounds
        // to 256 and overflows.
        if (!std::isfinite(r) || r < static_cast<double>(low) || r > static_cast<double>(high)) return DISP_E_OVERFLOW;
        if (r >= 9223372036854775808.0) {
            aboveInt64 = true;
            out = static_cast<std::int64_t>(static_cast<std::uint64_t>(r));
            return S_OK;
        }
        out = static_cast<std::int64_t>(r);
        return S_OK;
    }
    }
    return DISP_E_TYPEMISMATCH;
}

// May hand back infinity for an oversized text; the numeric cases in convert do the range checks.
HRESULT toReal(const Value& v, double& out) {
    switch (v.kind) {
    case Value::Kind::Empty: out = 0; return S_OK;
    case Value::Kind::Integer: out = static_cast<double>(v.integer); return S_OK;
    case Value::Kind::Real: out = v.real; return S_OK;
    case Value::Kind::Text: return parseNumber(v.text, out) ? S_OK : DISP_E_TYPEMISMATCH;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT toBool(const Value& v, bool& out) {
    if (v.kind == Value::Kind::Text) {
        bool ascii = false;
        const std::string s = trimmedAscii(v.text, ascii);
        // The words are tried before the number and in any letter case, so " True " and "#TRUE#"
        // both match. Other texts must parse as numbers: "2" is true, "0.0" is false.
        if (ascii && (equalsNoCase(s, "true") || equalsNoCase(s, "#true#"))) {
            out = true;
            return S_OK;
        }
        if (ascii && (equalsNoCase(s, "false") || equalsNoCase(s, "#false#"))) {
            out = false;
            return S_OK;
        }
        double d = 0;
        if (!parseNumber(v.text, d)) return DISP_E_TYPEMISMATCH;
        out = d != 0;
        return S_OK;
    }
    out = v.kind == Value::Kind::Integer ? v.integer != 0 : (v.kind == Value::Kind::Real && v.real != 0);
    return S_OK;
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 comes out as "0.3". An
// exponent is written with a capital letter, so 1e20 gives "1E+20".
std::string formatReal(double d, int digits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::general, digits);
    std::string s(buffer, result.ptr);
    for (char& c : s) {
        if (c == 'e') c = 'E';
    }
    return s;
}

HRESULT toText(const Value& v, VARTYPE sourceType, USHORT flags, std::u16string& out) {
    std::string narrow;
    switch (v.kind) {
    case Value::Kind::Empty: break;
    case Value::Kind::Text: out = v.text; return S_OK;
    case Value::Kind::Integer:
        // A VT_BOOL arrives as an Integer, so the source type is what tells it from a number.
        // Without either flag, true is written as "-1" and false as "0".
        if (sourceType == VT_BOOL && (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) != 0) {
            narrow = v.integer != 0 ? "True" : "False";
        } else {
            narrow = std::to_string(v.integer);
        }
        break;
    case Value::Kind::Real:
        if (sourceType == VT_R4) {
            char buffer[64];
            // Seven digits suit the precision of a float: 0.1f gives "0.1", where the 15 digits
            // used for doubles would show 0.100000001490116.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v.real),
                                              std::chars_format::general, 7);
            narrow.assign(buffer, result.ptr);
            for (char& c : narrow) {
                if (c == 'e') c = 'E';
            }
        } else {
            narrow = formatReal(v.real, 15);
        }
        break;
    }
    // narrow holds ASCII only, so widening char by char is enough. For Empty it is still blank,
    // which gives an empty text.
    out.assign(narrow.begin(), narrow.end());
    return S_OK;
}

struct IntegerTarget {
    VARTYPE vt;
    std::int64_t low;
    std::uint64_t high;
};

// Both bounds are inclusive. A type added here also needs a case in storeInteger, which otherwise
// sets the tag without storing the value.
constexpr IntegerTarget kIntegerTargets[] = {
    {VT_I1, -128, 127},
    {VT_UI1, 0, 255},
    {VT_I2, -32768, 32767},
    {VT_UI2, 0, 65535},
    {VT_I4, -2147483648LL, 2147483647},
    {VT_INT, -2147483648LL, 2147483647},
    {VT_UI4, 0, 4294967295u},
    {VT_UINT, 0, 4294967295u},
    {VT_ERROR, -2147483648LL, 2147483647},
    {VT_I8, std::numeric_limits<std::int64_t>::min(), static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())},
    {VT_UI8, 0, std::numeric_limits<std::uint64_t>::max()},
};

// Expects a value that toInteger has checked against the same type's bounds, so the casts to 8, 16
// and 32 bits lose nothing.
void storeInteger(VARIANT& v, VARTYPE vt, std::int64_t value) {
    v.vt = vt;
    switch (vt) {
    case VT_I1: v.cVal = static_cast<CHAR>(value); break;
    case VT_UI1: v.bVal = static_cast<BYTE>(value); break;
    case VT_I2: v.iVal = static_cast<SHORT>(value); break;
    case VT_UI2: v.uiVal = static_cast<USHORT>(value); break;
    case VT_I4: v.lVal = static_cast<LONG>(value); break;
    case VT_INT: v.intVal = static_cast<INT>(value); break;
    case VT_UI4: v.ulVal = static_cast<ULONG>(value); break;
    case VT_UINT: v.uintVal = static_cast<UINT>(value); break;
    case VT_ERROR: v.scode = static_cast<SCODE>(value); break;
    case VT_I8: v.llVal = value; break;
    // Undoes the signed carriage of toInteger: from 2^63 up, value holds the bit pattern of the
    // unsigned number.
    case VT_UI8: v.ullVal = static_cast<std::uint64_t>(value); break;
    default: break;
    }
}

// The default value of an object, asked for by property get of DISPID_VALUE.
HRESULT valueOfObject(IDispatch* object, VARIANT& out) {
    if (object == nullptr) return DISP_E_TYPEMISMATCH;
    DISPPARAMS none;
    VariantInit(&out);
    const HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &out,
                                      nullptr, nullptr);
    // The object's own error code is not passed on; callers see a type mismatch whatever went
    // wrong.
    if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
    // A default value that is itself an object is released and refused, which keeps the recursion
    // in convert to one level.
    if (out.vt == VT_DISPATCH || out.vt == VT_UNKNOWN) {
        VariantClear(&out);
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

// result is tagged only once a conversion has succeeded. On failure it stays VT_EMPTY and owns
// nothing, so the caller has nothing to clear.
HRESULT convert(const VARIANT& source, USHORT flags, VARTYPE vt, VARIANT& result) {
    VariantInit(&result);
    if (vt == source.vt) return VariantCopy(&result, &source);
    // The order of these tests matters: VT_NULL may become VT_EMPTY, but after this line it
    // converts to no other type.
    if (vt == VT_EMPTY) return S_OK;
    if (source.vt == VT_NULL) return vt == VT_NULL ? S_OK : DISP_E_TYPEMISMATCH;
    if (vt == VT_NULL) {
        result.vt = VT_NULL;
        return S_OK;
    }

    // Object targets come before the default value is asked for, so VT_DISPATCH to VT_UNKNOWN
    // passes the interface on instead of reading a property.
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
        IUnknown* object = source.vt == VT_DISPATCH ? static_cast<IUnknown*>(source.pdispVal) : source.punkVal;
        // A null interface stays null under the new tag; VariantInit has already zeroed the union.
        if (object == nullptr) {
            result.vt = vt;
            return S_OK;
        }
        void* asked = nullptr;
        if (FAILED(object->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &asked))) {
            return DISP_E_TYPEMISMATCH;
        }
        result.vt = vt;
        // QueryInterface has counted this reference, and result now owns it. byref shares its
        // storage with pdispVal and punkVal, so one store serves both tags.
        result.byref = asked;
        return S_OK;
    }

    // Every other target works on the object's default value: an object whose value is the VT_I4
    // 42 becomes the text "42" for VT_BSTR.
    if (source.vt == VT_DISPATCH) {
        if ((flags & VARIANT_NOVALUEPROP) != 0) return DISP_E_TYPEMISMATCH;
        VARIANT value;
        HRESULT hr = valueOfObject(source.pdispVal, value);
        if (FAILED(hr)) return hr;
        hr = convert(value, flags, vt, result);
        // Cleared on success and failure alike, since result never borrows from value.
        VariantClear(&value);
        return hr;
    }

    Value v;
    HRESULT hr = readValue(source, v);
    if (FAILED(hr)) return hr;

    for (const IntegerTarget& t : kIntegerTargets) {
        if (t.vt != vt) continue;
        std::int64_t n = 0;
        bool aboveInt64 = false;
        hr = toInteger(v, t.low, t.high, n, aboveInt64);
        if (FAILED(hr)) return hr;
        storeInteger(result, vt, n);
        return S_OK;
    }

    switch (vt) {
    case VT_R4: {
        double d = 0;
        hr = toReal(v, d);
        if (FAILED(hr)) return hr;
        // Tested before the cast, because converting a double beyond float's range, such as 1e39,
        // is undefined.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
        result.vt = VT_R4;
        result.fltVal = static_cast<float>(d);
        return S_OK;
    }
    case VT_R8:
    case VT_DATE: {
        double d = 0;
        hr = toReal(v, d);
        if (FAILED(hr)) return hr;
        if (!std::isfinite(d)) return DISP_E_OVERFLOW;
        result.vt = vt;
        // date and dblVal are both doubles in the same union, so this store is right for VT_DATE
        // as well.
        result.dblVal = d;
        return S_OK;
    }
    case VT_CY: {
        double d = 0;
        hr = toReal(v, d);
        if (FAILED(hr)) return hr;
        // Scales to ten-thousandths: 1.23456 becomes 12345.6 and, in the default rounding mode,
        // 12346.
        const double scaled = std::nearbyint(d * 10000.0);
        // The negated comparison also catches NaN, for which "less than" is false. The bound is
        // 2^63, the first value the cast below could not hold.
        if (!(std::fabs(scaled) < 9.2233720368547758e18)) return DISP_E_OVERFLOW;
        result.vt = VT_CY;
        result.cyVal.int64 = static_cast<std::int64_t>(scaled);
        return S_OK;
    }
    case VT_BOOL: {
        bool b = false;
        hr = toBool(v, b);
        if (FAILED(hr)) return hr;
        result.vt = VT_BOOL;
        result.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    case VT_BSTR: {
        std::u16string text;
        hr = toText(v, source.vt, flags, text);
        if (FAILED(hr)) return hr;
        BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (b == nullptr) return E_OUTOFMEMORY;
        result.vt = VT_BSTR;
        result.bstrVal = b;
        return S_OK;
    }
    default:
        return DISP_E_BADVARTYPE;
    }
}

}  // namespace

HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* src, LCID /*lcid*/, USHORT flags, VARTYPE vt) {
    if (dest == nullptr || src == nullptr) return E_INVALIDARG;
    if ((vt & (VT_BYREF | VT_ARRAY)) != 0) return DISP_E_BADVARTYPE;
    // Works on a private, dereferenced copy. That lets src be dest, and dest is not touched until
    // the conversion has succeeded.
    VARIANT source;
    VariantInit(&source);
    HRESULT hr = VariantCopyInd(&source, src);
    if (FAILED(hr)) return hr;
    VARIANT result;
    hr = convert(source, flags, vt, result);
    VariantClear(&source);
    if (FAILED(hr)) return hr;
    // The last step that can fail: if dest has an unknown type, the finished result is released
    // instead of being handed over.
    hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    *dest = result;
    return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt) {
    return VariantChangeTypeEx(dest, src, LOCALE_USER_DEFAULT, flags, vt);
}
