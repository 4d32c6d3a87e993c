#pragma once
// What the platform knows of a component: its class data (one static record per component class), the
// descriptive data of each object (name, object GUID, comment, the references the platform hands it), and
// the companions through which every part of the object reaches that data.

#include <atomic>
#include <mutex>
#include <string>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/CSmartPtrList.h"
#include "generator/ComponentInterfaces.h"

// One entry of a component class's linkage list.
struct LinkageListEntry {
    LONG iKind;
    GUID guidObject;
    LONG iFlags;
};
static_assert(sizeof(LinkageListEntry) == 24, "linkage entries have 24 bytes");

class CCoClassData {
public:
    CCoClassData(const char* pszVersion, REFCLSID clsid, const char* pszComponentName, REFGUID catid,
                 const char* pszCategoryName, const char* pszBitmap, const GUID* pOutgoingCatIds = nullptr,
                 int iOutgoingCatIdCount = 0, const LinkageListEntry* pLinkageList = nullptr,
                 int iLinkageCount = 0);
    CCoClassData(const CCoClassData&) = delete;
    CCoClassData& operator=(const CCoClassData&) = delete;

    const char* m_pszVersion;
    CLSID m_clsid;
    const char* m_pszComponentName;
    GUID m_catid;
    const char* m_pszCategoryName;
    const char* m_pszBitmap;
    const GUID* m_pOutgoingCatIds;
    int m_iOutgoingCatIdCount;
    const LinkageListEntry* m_pLinkageList;
    int m_iLinkageCount;
    CSmartPtrList m_SmartPtrList;
    CSmartPtr<IUnknown> m_pTestProtocolDrain;
    // While set, every instance traces with its interfaces' static configurations.
    std::atomic<bool> m_bUseStaticTraceConfig{true};
};

class CObjectData {
public:
    explicit CObjectData(const CCoClassData* pCoClassData = nullptr);
    ~CObjectData();
    CObjectData(const CObjectData&) = delete;
    CObjectData& operator=(const CObjectData&) = delete;

    const CCoClassData* GetCoClassData() const { return m_pCoClassData; }

    void SetName(const CBtString& name);
    CBtString GetName() const;
    // The name as trace lines and error reports show it: the object's name, else its component name.
    std::string GetDisplayName() const;
    void SetObjectGuid(REFGUID guid);
    GUID GetObjectGuid() const;
    void SetComment(const CBtString& comment);
    CBtString GetComment() const;

    // The references of IBTComponentManagement::PutReferences, kept until ReleaseReferences.
    void SetReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor, LONG iNavigationHandle,
                       BSTR bsLogicalLocation);
    void ReleaseReferences();
    CSmartPtr<IBTLinkage> GetLinkage() const;
    CSmartPtr<IUnknown> GetRoot() const;
    CSmartPtr<IUnknown> GetSupervisor() const;
    LONG GetNavigationHandle() const;
    CBtString GetLogicalLocation() const;

    // How many companions (CObjectDataReference) point here.
    int GetReferenceCount() const { return m_iReferences; }
    void AddReference() { ++m_iReferences; }
    void RemoveReference() { --m_iReferences; }

private:
    const CCoClassData* m_pCoClassData;
    mutable std::mutex m_lock;
    CBtString m_name;
    GUID m_guidObject{};
    CBtString m_comment;
    CSmartPtr<IBTLinkage> m_pLinkage;
    CSmartPtr<IUnknown> m_pRoot;
    CSmartPtr<IUnknown> m_pSupervisor;
    LONG m_iNavigationHandle = 0;
    CBtString m_logicalLocation;
    std::atomic<int> m_iReferences{0};
};

// The one place, shared by every part of an object (a virtual base), that points to its data.
class CObjectDataReferenceBase {
public:
    CObjectDataReferenceBase() = default;
    explicit CObjectDataReferenceBase(CObjectData* pObjectData) : m_pObjectData(pObjectData) {}
    virtual ~CObjectDataReferenceBase() = default;

    CObjectData* GetObjectData() const { return m_pObjectData; }
    const CCoClassData* GetCoClassData() const {
        return m_pObjectData != nullptr ? m_pObjectData->GetCoClassData() : nullptr;
    }
    // Points the object at other data (a task shares its component's), moving the companions' count.
    void SetObjectData(CObjectData* pObjectData);

protected:
    // Companions register here so that SetObjectData can move their count along.
    int m_iCompanions = 0;

private:
    CObjectData* m_pObjectData = nullptr;
};

// A part of an object that uses its data; counted in the data while it lives.
class CObjectDataReference : public virtual CObjectDataReferenceBase {
public:
    CObjectDataReference();
    ~CObjectDataReference() override;
    CObjectDataReference(const CObjectDataReference&) = delete;
    CObjectDataReference& operator=(const CObjectDataReference&) = delete;
};
