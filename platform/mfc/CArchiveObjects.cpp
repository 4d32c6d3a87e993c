// The MFC persistent-object format: a 16-bit tag before every object. 0 is the null pointer; an index
// below 0x7FFF refers back to an object already in the archive; 0x8000 | index refers to a class already
// written, 0xFFFF introduces a new class record, and either is followed by the object's own data.
// Indexes from 0x7FFF up take the tag 0x7FFF and a 32-bit value (classes with bit 31 set). Classes and
// objects share one index counter starting at 1.

#include <unordered_map>
#include <vector>

#include "mfc/CArchive.h"

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr std::size_t kMaxClassNameLength = 64;  // a stored name must be shorter
// Objects that load further objects recurse; a file cannot make that deeper than this.
constexpr int kMaxLoadDepth = 1000;

}  // namespace

struct CArchive::ObjectMaps {
    // Store: what has an index already.
    std::unordered_map<const void*, DWORD> stored;
    // Load: what each index stands for. A class and an object never stand in for each other; the index
    // of an object whose load failed refers to nothing.
    enum class Kind { object, klass, dead };
    struct Entry {
        void* pointer = nullptr;
        Kind kind = Kind::object;
        UINT schema = 0;
    };
    std::vector<Entry> loaded{Entry{}};  // index 0: the null object
};

void CArchive::ObjectMapsDeleter::operator()(ObjectMaps* maps) const { delete maps; }

CArchive::ObjectMaps& CArchive::Maps() {
    if (!m_pMaps) m_pMaps.reset(new ObjectMaps);
    return *m_pMaps;
}

void CArchive::CheckCount() const {
    if (m_nMapCount >= nMaxMapCount) Throw(CArchiveException::badIndex);
}

void CRuntimeClass::Store(CArchive& ar) const {
    const auto nLen = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
    WORD schema = 0;
    WORD nLen = 0;
    ar >> schema >> nLen;
    if (pwSchemaNum != nullptr) *pwSchemaNum = schema;
    if (nLen >= kMaxClassNameLength) return nullptr;
    char name[kMaxClassNameLength] = {};
    if (ar.Read(name, nLen) != nLen) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    return FromName(name);
}

void CArchive::MapObject(const CObject* pOb) {
    if (pOb == nullptr) return;
    ObjectMaps& maps = Maps();
    if (IsStoring()) {
        if (maps.stored.contains(pOb)) return;
        CheckCount();
        maps.stored.emplace(pOb, m_nMapCount++);
    } else {
        CheckCount();
        maps.loaded.push_back({const_cast<CObject*>(pOb), ObjectMaps::Kind::object, 0});
        ++m_nMapCount;
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    if (pClassRef == nullptr) AfxThrowInvalidArgException();
    if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    if (m_bLoading) ThrowWrongMode();
    ObjectMaps& maps = Maps();
    if (const auto it = maps.stored.find(pClassRef); it != maps.stored.end()) {
        const DWORD index = it->second;
        if (index < wBigObjectTag) {
            *this << static_cast<WORD>(wClassTag | index);
        } else {
            *this << wBigObjectTag << static_cast<DWORD>(dwBigClassTag | index);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    CheckCount();
    maps.stored.emplace(pClassRef, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* pOb) {
    if (m_bLoading) ThrowWrongMode();
    if (pOb == nullptr) {
        *this << wNullTag;
        return;
    }
    ObjectMaps& maps = Maps();
    if (const auto it = maps.stored.find(pOb); it != maps.stored.end()) {
        const DWORD index = it->second;
        if (index < wBigObjectTag) {
            *this << static_cast<WORD>(index);
        } else {
            *this << wBigObjectTag << index;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    CheckCount();
    maps.stored.emplace(pOb, m_nMapCount++);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
    if (pClassRefRequested != nullptr && pClassRefRequested->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    if (!m_bLoading) ThrowWrongMode();
    ObjectMaps& maps = Maps();

    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag = 0;
    if (wTag == wBigObjectTag) {
        *this >> obTag;
    } else {
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    }

    if (!(obTag & dwBigClassTag)) {
        // An object, not a class: only a caller that can take one asks for the tag.
        if (pObTag == nullptr) Throw(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        // Only classes that can be stored may be created from a file.
        if (pClassRef == nullptr || pClassRef->m_wSchema == 0xFFFF || pClassRef->m_pfnCreateObject == nullptr) {
            Throw(CArchiveException::badClass);
        }
        if (pClassRef->m_wSchema != nSchema) Throw(CArchiveException::badSchema);
        CheckCount();
        maps.loaded.push_back({pClassRef, ObjectMaps::Kind::klass, nSchema});
        ++m_nMapCount;
    } else {
        const DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= maps.loaded.size() || maps.loaded[nClassIndex].kind != ObjectMaps::Kind::klass) {
            Throw(CArchiveException::badIndex);
        }
        pClassRef = static_cast<CRuntimeClass*>(maps.loaded[nClassIndex].pointer);
        nSchema = maps.loaded[nClassIndex].schema;
    }

    if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested)) {
        Throw(CArchiveException::badClass);
    }
    if (pSchema != nullptr) {
        *pSchema = nSchema;
    } else {
        m_nObjectSchema = nSchema;
    }
    if (pObTag != nullptr) *pObTag = obTag;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    ObjectMaps& maps = Maps();

    if (pClassRef == nullptr) {
        if (obTag >= maps.loaded.size() || maps.loaded[obTag].kind != ObjectMaps::Kind::object) Throw(CArchiveException::badIndex);
        auto* pOb = static_cast<CObject*>(maps.loaded[obTag].pointer);
        if (pOb != nullptr && pClassRefRequested != nullptr && !pOb->IsKindOf(pClassRefRequested)) {
            Throw(CArchiveException::badClass);
        }
        return pOb;
    }

    if (m_nLoadDepth >= kMaxLoadDepth) Throw(CArchiveException::genericException);
    CheckCount();
    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    if (!pOb) AfxThrowMemoryException();
    // Entered before its data are read, so that the object's members may refer back to it.
    const std::size_t index = maps.loaded.size();
    maps.loaded.push_back({pOb.get(), ObjectMaps::Kind::object, 0});
    ++m_nMapCount;
    const UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++m_nLoadDepth;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // Nobody else holds the object yet: it goes with the failed load.
        --m_nLoadDepth;
        m_nObjectSchema = nSchemaSave;
        maps.loaded[index] = {nullptr, ObjectMaps::Kind::dead, 0};
        throw;
    }
    --m_nLoadDepth;
    m_nObjectSchema = nSchemaSave;
    return pOb.release();
}

CArchive& operator<<(CArchive& ar, const CObject* pOb) {
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}
