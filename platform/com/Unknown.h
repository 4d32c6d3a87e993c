#pragma once
// IUnknown and reference counting: the interface every COM object answers, a smart pointer that holds one
// reference, and a base that counts references for simple objects.
//
// Interfaces are abstract classes whose methods return HRESULTs; objects live as long as someone holds a
// reference and delete themselves when the last one is released.

#include <atomic>
#include <utility>

#include "com/Guid.h"
#include "com/HResults.h"

#define STDMETHODCALLTYPE
#define STDMETHOD(method) virtual HRESULT method
#define STDMETHOD_(type, method) virtual type method
#define STDMETHODIMP HRESULT
#define STDMETHODIMP_(type) type

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) = 0;
    virtual HRESULT LockServer(BOOL fLock) = 0;

protected:
    ~IClassFactory() = default;
};

namespace com {

// Holds one reference to an interface; copying adds one, destruction releases it.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(T* p) : m_p(p) {  // NOLINT: adopting a raw pointer adds a reference, as ATL's CComPtr does
        if (m_p) m_p->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~ComPtr() { reset(); }
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }

    // Takes over a reference the caller already owns (a pointer an API returned).
    static ComPtr attach(T* p) {
        ComPtr result;
        result.m_p = p;
        return result;
    }
    T* detach() { return std::exchange(m_p, nullptr); }
    void reset() {
        if (T* p = std::exchange(m_p, nullptr)) p->Release();
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For out-parameters: releases what is held and hands out the slot.
    T** put() {
        reset();
        return &m_p;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    template <typename U>
    HRESULT queryInterface(REFIID iid, ComPtr<U>& result) const {
        if (!m_p) return E_POINTER;
        return m_p->QueryInterface(iid, result.putVoid());
    }

private:
    T* m_p = nullptr;
};

// Reference counting for objects that implement their interfaces directly; the object deletes itself at
// zero. The derived class answers QueryInterface.
class RefCounted {
public:
    ULONG addRef() { return ++m_refs; }
    // Out of line: the object goes through its virtual destructor, which finds where it was allocated.
    // Inlined into a caller that holds an interface at an offset inside the object, GCC 12 took that
    // address for the allocation's and warned of a delete of a non-heap pointer.
    ULONG release();
    ULONG refCount() const { return m_refs; }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

private:
    std::atomic<ULONG> m_refs{1};
};

}  // namespace com

// AddRef and Release of a class derived from com::RefCounted.
#define COM_REFCOUNT_METHODS()                               \
    ULONG AddRef() override { return addRef(); }            \
    ULONG Release() override { return release(); }
