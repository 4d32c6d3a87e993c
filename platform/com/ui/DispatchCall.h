/*
 * Turns member pointers into plain functions of two fixed signatures, AfxDispGet and AfxDispSet,
 * so that a table can hold calls to members of differing types. The member is a template argument,
 * and the traits recover its class, result and parameters at compile time. A call runs from
 * callMethod to callWith, which draws each argument through take, calls the member and passes a
 * result through put to putConverted. Property access follows the same path through getMember,
 * setMember and callSetter. Nothing here checks the argument count or catches exceptions, so the
 * caller must supply one converted argument per parameter and handle what the member throws.
 */
#pragma once
// The typed calls behind dispatch-map entries: arguments taken from coerced VARIANTs into the member's
// own parameter types, and results put into the declared VARIANT type.

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "com/BstrCodePage.h"
#include "com/Dispatch.h"
#include "com/TypeInfo.h"
#include "mfc/CString.h"

class CCmdTarget;

// One argument of a call, already converted to its declared type; `text` keeps the code-page-932 form of
// a BSTR handed to an LPCTSTR parameter while the call runs.
struct AfxDispArg {
    // For a declared reference type the variant holds a pointer into the caller's storage, so
    // writes by the member reach the caller.
    VARIANT v{};
    std::string text;
};

using AfxDispGet = HRESULT (*)(CCmdTarget* target, AfxDispArg* args, VARIANT* result, VARTYPE vtResult);
using AfxDispSet = HRESULT (*)(CCmdTarget* target, AfxDispArg& value);

namespace afxdisp {

std::int64_t integerOf(const VARIANT& v);
double realOf(const VARIANT& v);
// A result of C++ type converted to the declared type; DISP_E_TYPEMISMATCH when it cannot be.
HRESULT putConverted(VARIANT& value, VARTYPE vt, VARIANT* result);

// Chooses the VARIANT field by the C++ parameter type, not by the variant's tag. The declared VTS_
// type must therefore suit the parameter, above all for pointers, where the field is read as it
// stands.
template <class T>
T take(AfxDispArg& a) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        // The text is stored in the argument slot because the member receives a bare pointer. A
        // local string would be gone before the call began.
        a.text = com::ansiFromBstr(a.v.bstrVal);
        return a.text.data();
    } else if constexpr (std::is_same_v<U, CString>) {
        return CString(com::ansiFromBstr(a.v.bstrVal).c_str());
    } else if constexpr (std::is_same_v<U, BSTR>) {
        return a.v.bstrVal;
    } else if constexpr (std::is_same_v<U, VARIANT>) {
        return a.v;
    } else if constexpr (std::is_same_v<U, IDispatch*>) {
        return a.v.pdispVal;
    } else if constexpr (std::is_same_v<U, IUnknown*>) {
        return a.v.punkVal;
    } else if constexpr (std::is_pointer_v<U>) {
        // The named pointer types above have to be tested first, since they would match here too.
        // What remains are references such as short* or VARIANT*, whose address lies in the shared
        // byref field.
        return static_cast<U>(a.v.byref);
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(realOf(a.v));
    } else if constexpr (std::is_integral_v<U>) {
        return static_cast<U>(integerOf(a.v));
    } else {
        // The condition depends on U, so it fails only when this branch is really instantiated. A
        // plain false could be rejected for every type.
        static_assert(sizeof(U) == 0, "parameter type not supported by dispatch maps");
    }
}

// Wraps the result in the widest matching variant and leaves narrowing to putConverted. A BOOL of
// 1 becomes VT_I8 with 1, and conversion to VT_BOOL then yields VARIANT_TRUE. A returned BSTR or
// interface pointer is handed over without a copy or AddRef, so its ownership moves along.
template <class R>
HRESULT put(R&& value, VARIANT* result, VARTYPE vt) {
    using U = std::remove_cvref_t<R>;
    VARIANT v;
    VariantInit(&v);
    if constexpr (std::is_same_v<U, BSTR>) {
        v.vt = VT_BSTR;
        v.bstrVal = value;
    } else if constexpr (std::is_same_v<U, CString>) {
        v.vt = VT_BSTR;
        v.bstrVal = com::bstrFromAnsi(static_cast<const char*>(value));
    } else if constexpr (std::is_same_v<U, VARIANT>) {
        v = value;
    } else if constexpr (std::is_same_v<U, IDispatch*>) {
        v.vt = VT_DISPATCH;
        v.pdispVal = value;
    } else if constexpr (std::is_same_v<U, bool>) {
        // bool is an integral type as well, so this test has to precede the integer branches.
        v.vt = VT_BOOL;
        v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else if constexpr (std::is_floating_point_v<U>) {
        v.vt = VT_R8;
        v.dblVal = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        v.vt = VT_I8;
        v.llVal = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<U>) {
        v.vt = VT_UI8;
        v.ullVal = static_cast<std::uint64_t>(value);
    } else {
        static_assert(sizeof(U) == 0, "result type not supported by dispatch maps");
    }
    return putConverted(v, vt, result);
}

template <class M>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
// Reuses the traits of the non-const signature, so const getters need no separate handling.
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};

template <auto Member, class C, class R, class... A, std::size_t... I>
HRESULT callWith(CCmdTarget* target, AfxDispArg* args, VARIANT* result, VARTYPE vt, std::tuple<A...>*,
                 std::index_sequence<I...>) {
    // The cast isn't checked at run time: target must be an object of the class that declares the
    // member.
    C* self = static_cast<C*>(target);
    if constexpr (std::is_void_v<R>) {
        (self->*Member)(take<A>(args[I])...);
        return S_OK;
    } else {
        return put((self->*Member)(take<A>(args[I])...), result, vt);
    }
}

template <auto Member>
HRESULT callMethod(CCmdTarget* target, AfxDispArg* args, VARIANT* result, VARTYPE vt) {
    using T = MemberTraits<decltype(Member)>;
    using Args = typename T::Args;
    // The null tuple pointer is never read. Its type lets the compiler deduce the parameter list,
    // and the index sequence pairs each parameter with its slot: two parameters use args[0] and
    // args[1].
    return callWith<Member, typename T::Class, typename T::Result>(
        target, args, result, vt, static_cast<Args*>(nullptr), std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <class M>
struct DataTraits;
template <class C, class T>
struct DataTraits<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
HRESULT getMember(CCmdTarget* target, AfxDispArg*, VARIANT* result, VARTYPE vt) {
    using T = DataTraits<decltype(Member)>;
    auto* self = static_cast<typename T::Class*>(target);
    // put receives a temporary copy of the member, not the member itself.
    return put(typename T::Type(self->*Member), result, vt);
}

// AfterSet runs after the assignment and so sees the new value. It runs on each set, even when the
// value hasn't changed, and nullptr leaves the step out.
template <auto Member, auto AfterSet>
HRESULT setMember(CCmdTarget* target, AfxDispArg& value) {
    using T = DataTraits<decltype(Member)>;
    auto* self = static_cast<typename T::Class*>(target);
    self->*Member = take<typename T::Type>(value);
    if constexpr (!std::is_same_v<decltype(AfterSet), std::nullptr_t>) {
        using A = MemberTraits<decltype(AfterSet)>;
        (static_cast<typename A::Class*>(self)->*AfterSet)();
    }
    return S_OK;
}

// Only the first parameter type is looked up and one value is passed, so a setter has to take
// exactly one argument.
template <auto Setter>
HRESULT callSetter(CCmdTarget* target, AfxDispArg& value) {
    using T = MemberTraits<decltype(Setter)>;
    using Arg = std::tuple_element_t<0, typename T::Args>;
    (static_cast<typename T::Class*>(target)->*Setter)(take<Arg>(value));
    return S_OK;
}

// GetNotSupported and SetNotSupported take no value: such a getter or setter is none.
template <auto Getter>
constexpr AfxDispGet getterOf() {
    // Returning null lets AfxDispatchInvoke answer a read with DISP_E_MEMBERNOTFOUND instead of
    // calling a function that has no value to give.
    if constexpr (std::tuple_size_v<typename MemberTraits<decltype(Getter)>::Args> == 0 &&
                  std::is_void_v<typename MemberTraits<decltype(Getter)>::Result>) {
        return nullptr;
    } else {
        return &callMethod<Getter>;
    }
}

template <auto Setter>
constexpr AfxDispSet setterOf() {
    if constexpr (std::tuple_size_v<typename MemberTraits<decltype(Setter)>::Args> == 0) {
        // A null setter marks the property as read-only, and a put then fails before its value is
        // converted.
        return nullptr;
    } else {
        return &callSetter<Setter>;
    }
}

}  // namespace afxdisp
