/*
 * Writes and reads a list of drawing objects as a count followed by the objects. Reading gathers
 * them in a temporary owning vector and hands them to the list only when all have passed the
 * checks.
 */
#include "DrawObjListArchive.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CDrawObj.h"
#include "mfc/CArchive.h"

void WriteDrawObjects(CArchive& ar, DrawObjList& objects) {
    ar.WriteCount(static_cast<DWORD_PTR>(objects.GetCount()));
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) ar.WriteObject(objects.GetNext(pos));
}

void ReadDrawObjects(CArchive& ar, DrawObjList& objects, const DrawObjList* ownedElsewhere) {
    const DWORD_PTR count = ar.ReadCount();
    // Checked before reserve, so that a damaged count cannot ask for a huge block of memory.
    if (count > static_cast<DWORD_PTR>(kMaxDrawObjects)) {
        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    }
    std::vector<std::unique_ptr<CDrawObj>> read;
    read.reserve(count);
    for (DWORD_PTR i = 0; i < count; ++i) {
        // The archive refuses any other class before it creates an object of it.
        auto* object = static_cast<CDrawObj*>(ar.ReadObject(RUNTIME_CLASS(CDrawObj)));
        if (object == nullptr) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        // A reference back to an object already placed would give it two owners.
        const bool again = std::any_of(read.begin(), read.end(), [&](const auto& p) { return p.get() == object; }) ||
                           objects.Find(object) != nullptr ||
                           (ownedElsewhere != nullptr && ownedElsewhere->Find(object) != nullptr);
        // Thrown before the pointer enters the vector, so an object met twice is still deleted
        // only once, by its first owner.
        if (again) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        read.emplace_back(object);
    }
    // From here the list holds the raw pointers and the vector no longer deletes them.
    for (auto& object : read) objects.AddTail(object.release());
}
