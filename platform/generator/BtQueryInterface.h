#pragma once
// QueryInterface of the platform's objects from a table: the interfaces an object answers with the
// pointer it answers each with. IID_IUnknown gets the first entry, which is the object's identity.
//
//   HRESULT QueryInterface(REFIID riid, void** ppv) override {
//       return BtAnswerQueryInterface(riid, ppv, {{IID_IBTEnvironment, static_cast<IBTEnvironment*>(this)},
//                                                 {IID_IBTEnvironmentLayer, static_cast<IBTEnvironmentLayer*>(this)}});
//   }

#include <initializer_list>

#include "com/Unknown.h"

struct BtInterfaceEntry {
    const IID& iid;
    IUnknown* pInterface;
};

inline HRESULT BtAnswerQueryInterface(REFIID riid, void** ppv, std::initializer_list<BtInterfaceEntry> entries) {
    if (ppv == nullptr) return E_POINTER;
    for (const BtInterfaceEntry& entry : entries) {
        if (riid == entry.iid || (riid == IID_IUnknown && &entry == entries.begin())) {
            *ppv = entry.pInterface;
            entry.pInterface->AddRef();
            return S_OK;
        }
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}
