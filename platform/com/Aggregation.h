#pragma once
// Aggregation: an object that another object (the controlling outer object) takes in as a part of itself.
// The inner object answers its own interfaces, but their IUnknown methods go to the outer object, so a
// client sees one object with one identity and one reference count. Only the outer object holds the inner
// object's own IUnknown, which counts references to the inner object alone and is the way to reach its
// interfaces. Without an outer object the object stands alone and its own IUnknown controls it.
//
//   class CEngine final : public IEngine, public com::Aggregatable {
//   public:
//       explicit CEngine(IUnknown* pOuter) : Aggregatable(pOuter) {}
//       COM_DELEGATING_UNKNOWN_METHODS()
//   private:
//       IUnknown* findOwnInterface(REFIID riid) override {
//           return riid == IID_IEngine ? static_cast<IEngine*>(this) : nullptr;
//       }
//   };

#include <atomic>
#include <new>

#include "com/Unknown.h"

namespace com {

class Aggregatable {
public:
    Aggregatable(const Aggregatable&) = delete;
    Aggregatable& operator=(const Aggregatable&) = delete;

    // The object's own IUnknown: the outer object keeps it; it counts references to this object alone.
    IUnknown* innerUnknown() { return &m_inner; }
    // Where the interfaces' IUnknown methods go: the outer object, or the object's own IUnknown.
    IUnknown* controllingUnknown() const { return m_pControlling; }

protected:
    // pOuter: the controlling object, or null for an object that stands alone. It is not counted: the
    // outer object owns this one. One reference on the inner IUnknown is the creator's.
    explicit Aggregatable(IUnknown* pOuter) : m_pControlling(pOuter != nullptr ? pOuter : &m_inner) {}
    virtual ~Aggregatable() = default;

    // The object's interfaces other than IUnknown, without a reference; null for one it does not answer.
    virtual IUnknown* findOwnInterface(REFIID riid) = 0;

private:
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(Aggregatable& owner) : m_owner(owner) {}
        HRESULT QueryInterface(REFIID riid, void** ppv) override {
            if (ppv == nullptr) return E_POINTER;
            *ppv = nullptr;
            IUnknown* found = riid == IID_IUnknown ? this : m_owner.findOwnInterface(riid);
            if (found == nullptr) return E_NOINTERFACE;
            found->AddRef();  // an interface other than this one counts on the controlling object
            *ppv = found;
            return S_OK;
        }
        ULONG AddRef() override { return ++m_owner.m_refs; }
        ULONG Release() override {
            const ULONG left = --m_owner.m_refs;
            if (left == 0) delete &m_owner;
            return left;
        }

    private:
        Aggregatable& m_owner;
    };

    InnerUnknown m_inner{*this};
    IUnknown* m_pControlling;
    std::atomic<ULONG> m_refs{1};
};

// CreateInstance of a class factory for an aggregatable class T (constructed from the outer object): an
// outer object may ask for IUnknown only and gets the inner one (CLASS_E_NOAGGREGATION otherwise).
template <class T>
HRESULT createAggregatable(IUnknown* pOuter, REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (pOuter != nullptr && riid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    T* object = new (std::nothrow) T(pOuter);
    if (object == nullptr) return E_OUTOFMEMORY;
    IUnknown* inner = object->innerUnknown();
    if (pOuter != nullptr) {
        *ppv = inner;  // the creator's reference
        return S_OK;
    }
    const HRESULT answered = inner->QueryInterface(riid, ppv);
    inner->Release();
    return answered;
}

// The class factory of an aggregatable class, one static object per class.
template <class T>
class AggregatableClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid != IID_IUnknown && riid != IID_IClassFactory) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override {
        return createAggregatable<T>(pOuter, riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

    static AggregatableClassFactory& instance() {
        static AggregatableClassFactory factory;
        return factory;
    }
};

}  // namespace com

// IUnknown of an aggregatable object's interfaces: everything goes to the controlling object.
#define COM_DELEGATING_UNKNOWN_METHODS()                                                                   \
    HRESULT QueryInterface(REFIID riid, void** ppv) override {                                             \
        return controllingUnknown()->QueryInterface(riid, ppv);                                            \
    }                                                                                                      \
    ULONG AddRef() override { return controllingUnknown()->AddRef(); }                                     \
    ULONG Release() override { return controllingUnknown()->Release(); }
