// The stored data of client items and of the OLE documents that hold them, loaded from an archive as a
// document file is opened, and stored again when they loaded.

#include "ComFuzz.h"
#include "FuzzControls.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"

namespace {

constexpr std::size_t kMaxItemInput = std::size_t{1} << 22;

void fill(CMemFile& file, const std::uint8_t* data, std::size_t size) {
    if (size > 0) file.Write(data, static_cast<UINT>(size));
    file.SeekToBegin();
}

// Runs serialize on an archive of the file; false when it threw.
template <class Serialize>
bool inArchive(CFile& file, UINT mode, COleDocument& document, const Serialize& serialize) {
    CArchive ar(&file, mode);
    ar.m_pDocument = &document;
    try {
        serialize(ar);
        ar.Close();
        return true;
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return false;
    }
}

}  // namespace

int fuzzClientItem(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxItemInput) return 0;
    CMemFile file;
    fill(file, data, size);
    comfuzz::CFuzzDocument document;
    auto* item = new comfuzz::CTestItem(&document);   // the document deletes it
    if (inArchive(file, CArchive::load, document, [&](CArchive& ar) { item->Serialize(ar); })) {
        CMemFile stored;
        inArchive(stored, CArchive::store, document, [&](CArchive& ar) { item->Serialize(ar); });
    }
    return 0;
}

int fuzzOleDocument(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxItemInput) return 0;
    CMemFile file;
    fill(file, data, size);
    comfuzz::CFuzzDocument document;
    if (inArchive(file, CArchive::load, document, [&](CArchive& ar) { document.Serialize(ar); })) {
        CMemFile stored;
        inArchive(stored, CArchive::store, document, [&](CArchive& ar) { document.Serialize(ar); });
    }
    return 0;
}
