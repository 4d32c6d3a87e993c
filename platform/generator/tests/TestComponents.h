/*
 * A management call enters the traced wrapper, which passes it to the matching Do method below;
 * that runs the base implementation and then records the step. Tests steer this through public
 * fields, which can be changed at any time after creation. The component is reference counted, and
 * it borrows the call list without owning it, so the list must outlive the component.
 */
#pragma once
// A small component for the platform's tests: IBTComponentManagement through the traced wrapper, with
// hooks that write "<name>.<step>" into a shared call list and can be told to fail at one step. It can
// also claim one more interface (answered by the component itself), to stand as a parent that offers it.

#include <string>
#include <vector>

#include "generator/BtQueryInterface.h"
#include "generator/CEComponentManagement.h"

namespace generatortest {

inline constexpr IID IID_ITestMarker = com::guid("{5D2C4F3A-8B61-4E0F-9A7D-1C2B3E4F5A6B}");
inline constexpr CLSID CLSID_TestComponent = com::guid("{0A1B2C3D-4E5F-4061-8273-9A8B7C6D5E4F}");

// Built on first use and shared by the components in the program, so the address they keep in
// their object data stays valid.
inline CCoClassData& testClassData() {
    static CCoClassData data("1.0.0.0", CLSID_TestComponent, "TestComponent", GUID_NULL, "CATID_Test", "Test.bmp");
    return data;
}

class RecordingManagement : public CBComponentManagement {
public:
    std::string m_name;
    // Not owned. Null turns the recording off; giving several components the same list shows the
    // order of steps between them.
    std::vector<std::string>* m_pCalls = nullptr;
    // Compared with the bare step name, such as "Connect", without the component's name in front.
    // Left at its default it matches no step.
    std::string m_failAt;
    HRESULT m_failWith = E_FAIL;

    HRESULT DoPutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor, LONG iNavigationHandle,
                            BSTR bsLogicalLocation) override {
        return step("PutReferences", CBComponentManagement::DoPutReferences(pLinkage, pRoot, pSupervisor,
                                                                            iNavigationHandle, bsLogicalLocation));
    }
    HRESULT DoReleaseReferences() override {
        return step("ReleaseReferences", CBComponentManagement::DoReleaseReferences());
    }
    HRESULT DoInitializeOperation() override {
        return step("InitializeOperation", CBComponentManagement::DoInitializeOperation());
    }
    HRESULT DoReleaseOperation() override {
        return step("ReleaseOperation", CBComponentManagement::DoReleaseOperation());
    }
    HRESULT DoConnect() override { return step("Connect", CBComponentManagement::DoConnect()); }
    HRESULT DoDisconnect() override { return step("Disconnect", CBComponentManagement::DoDisconnect()); }
    HRESULT DoFinishConstruct() override {
        return step("FinishConstruct", CBComponentManagement::DoFinishConstruct());
    }
    HRESULT DoStartDestruct() override { return step("StartDestruct", CBComponentManagement::DoStartDestruct()); }

private:
    // The base call is an argument, so its work is done before this runs, and a forced failure
    // only replaces the result. With m_name "child" and m_failAt "Connect", the base connects,
    // "child.Connect" is recorded and m_failWith is returned.
    HRESULT step(const char* name, HRESULT result) {
        if (m_pCalls != nullptr) m_pCalls->push_back(m_name + "." + name);
        return m_failAt == name ? m_failWith : result;
    }
};

class TestComponent final : public CEComponentManagement<RecordingManagement>, public com::RefCounted {
public:
    // One reference for the caller.
    static TestComponent* Create(const char* name, std::vector<std::string>* calls = nullptr) {
        return new TestComponent(name, calls);
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        // Both ids are answered with this one pointer, so a caller that asked for the marker may
        // use it as IUnknown or IBTComponentManagement and no more.
        IUnknown* self = static_cast<IBTComponentManagement*>(this);
        if (!m_bMarker) return BtAnswerQueryInterface(riid, ppv, {{IID_IBTComponentManagement, self}});
        return BtAnswerQueryInterface(riid, ppv, {{IID_IBTComponentManagement, self}, {IID_ITestMarker, self}});
    }
    COM_REFCOUNT_METHODS()

    CObjectData m_objectData{&testClassData()};
    // Read at each query, so a test can set it after Create.
    bool m_bMarker = false;

private:
    TestComponent(const char* name, std::vector<std::string>* calls) {
        m_name = name;
        m_pCalls = calls;
        m_objectData.SetName(CBtString(name));
        SetObjectData(&m_objectData);
        SetMember(static_cast<IBTComponentManagement*>(this));
    }
    // The destructor body runs while m_objectData still exists. The base classes outlive that
    // member, so their pointer to it is cleared here. Being private, the destructor keeps outside
    // code from deleting the component past its reference count.
    ~TestComponent() override { SetObjectData(nullptr); }
};

}  // namespace generatortest
