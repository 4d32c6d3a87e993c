/*
 * Supplies run-time type information: each class is described by a CRuntimeClass linked to its
 * base, and type tests walk that chain. A process-wide list, guarded by one mutex, maps names to
 * classes. AFX_CLASSINIT objects add a class when constructed and take it out when destroyed,
 * while AfxEnterRuntimeClass adds one without a matching removal.
 */
#include "mfc/CObject.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "mfc/CArchive.h"
#include "mfc/RuntimeClassRegistry.h"

namespace {

// Classes that archives and document templates may create by name. Several modules may register the
// same name; the first registered still present wins, so unloading a module never leaves a dangling
// entry behind.
struct ClassRegistry {
    std::mutex mutex;
    std::vector<CRuntimeClass*> classes;
};

// Built on first use, so registrations from static constructors in other source files work in
// whatever order those run. It is also destroyed after the static AFX_CLASSINIT objects that use
// it.
ClassRegistry& registry() {
    static ClassRegistry instance;
    return instance;
}

}  // namespace

// The root of the chain: no base, no create function, and schema 0xFFFF, which IsSerializable
// reads as not serializable.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Compares addresses, not names. A class counts as derived from itself, and a null pBaseClass
// gives FALSE because the walk stops before comparing null.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == pBaseClass) return TRUE;
    }
    return FALSE;
}

// The search runs in registration order and returns the first match. The lock covers just the
// search, so the pointer is good only while its module stays loaded.
CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName) {
    if (lpszClassName == nullptr) return nullptr;
    ClassRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    for (CRuntimeClass* c : r.classes) {
        if (std::strcmp(c->m_lpszClassName, lpszClassName) == 0) return c;
    }
    return nullptr;
}

void AfxEnterRuntimeClass(CRuntimeClass* pClass) {
    // A class that cannot create objects is left out, as finding it by name would be of no use.
    if (pClass == nullptr || pClass->m_pfnCreateObject == nullptr) return;
    ClassRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.classes.begin(), r.classes.end(), pClass) == r.classes.end()) r.classes.push_back(pClass);
}

// Returns a copy taken under the lock, so the caller can walk it while other threads register
// classes.
std::vector<CRuntimeClass*> AfxEnteredRuntimeClasses() {
    ClassRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass) {
    ClassRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.push_back(pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT() {
    ClassRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.classes, m_pClass);
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive& /*ar*/) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& /*dc*/) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF ? TRUE : FALSE; }

// Gives back the same pointer or null; a null object is allowed.
CObject* AfxDynamicDownCast(const CRuntimeClass* pClass, CObject* pObject) {
    return (pObject != nullptr && pObject->IsKindOf(pClass)) ? pObject : nullptr;
}

CObject* AfxReadObjectOf(CArchive& ar, const CRuntimeClass* pClass) { return ar.ReadObject(pClass); }
