#pragma once
// The platform's smart pointer: holds one counted reference to an interface, in the manner of ATL's
// CComPtr that the components are written against.

#include <memory>
#include <utility>

#include "com/Unknown.h"

template <class T>
class CSmartPtr {
public:
    CSmartPtr() = default;
    CSmartPtr(T* p) : m_p(p) {  // NOLINT: taking a raw pointer adds a reference, as CComPtr does
        if (m_p != nullptr) m_p->AddRef();
    }
    CSmartPtr(const CSmartPtr& other) : CSmartPtr(other.m_p) {}
    CSmartPtr(CSmartPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~CSmartPtr() { Release(); }

    CSmartPtr& operator=(T* p) {
        if (p != nullptr) p->AddRef();
        Release();
        m_p = p;
        return *this;
    }
    CSmartPtr& operator=(const CSmartPtr& other) { return *this = other.m_p; }
    CSmartPtr& operator=(CSmartPtr&& other) noexcept {
        if (this != std::addressof(other)) {
            Release();
            m_p = std::exchange(other.m_p, nullptr);
        }
        return *this;
    }

    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }
    // For out-parameters: what is held is released first.
    T** operator&() {
        Release();
        return &m_p;
    }
    T* GetInterfacePtr() const { return m_p; }

    void Release() {
        if (T* p = std::exchange(m_p, nullptr)) p->Release();
    }
    // Takes over a reference the caller owns; the held one is released.
    void Attach(T* p) {
        Release();
        m_p = p;
    }
    T* Detach() { return std::exchange(m_p, nullptr); }
    // A new reference for the caller; S_OK also when empty (*out null).
    HRESULT CopyTo(T** out) const {
        if (out == nullptr) return E_POINTER;
        *out = m_p;
        if (m_p != nullptr) m_p->AddRef();
        return S_OK;
    }
    // Replaces what is held by source's answer to iid; the result of the query (E_POINTER for no source).
    HRESULT QueryFrom(IUnknown* source, REFIID iid) {
        Release();
        if (source == nullptr) return E_POINTER;
        return source->QueryInterface(iid, reinterpret_cast<void**>(&m_p));
    }

private:
    T* m_p = nullptr;
};
