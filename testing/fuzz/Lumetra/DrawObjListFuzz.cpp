#include "DrawObjListFuzz.h"

#include "DocumentClasses.h"
#include "CDrawObj.h"
#include "DrawObjListArchive.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"

namespace {

constexpr std::size_t kMaxObjectListInput = std::size_t{1} << 20;

}  // namespace

int fuzzDrawObjects(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size > kMaxObjectListInput) return 0;
    CMemFile file;
    if (size > 0) file.Write(data, static_cast<UINT>(size));
    file.SeekToBegin();
    DrawObjList first;
    DrawObjList second;
    CArchive ar(&file, CArchive::load);
    try {
        // Two lists in a row, as the document's two sheets: the second may not own the first's objects.
        ReadDrawObjects(ar, first);
        ReadDrawObjects(ar, second, &first);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
    }
    for (DrawObjList* list : {&first, &second}) {
        while (!list->IsEmpty()) delete list->RemoveHead();
    }
    return 0;
}
