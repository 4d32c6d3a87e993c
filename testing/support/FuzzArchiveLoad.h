#pragma once
// Loads a record from bytes as it is loaded from its file: an archive over the file, any
// CException caught, deleted and the archive aborted.

#include <cstddef>
#include <cstdint>

#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"
#include "mfc/CObject.h"

namespace testing_support {

// Puts the bytes into the memory file and goes back to its start, as a file opened for reading.
inline void fillMemFile(CMemFile& file, const std::uint8_t* data, std::size_t size) {
    if (size > 0) file.Write(data, static_cast<UINT>(size));
    file.SeekToBegin();
}

// Whether the record loaded without an exception.
inline bool loadRecord(CObject& record, const std::uint8_t* data, std::size_t size) {
    CMemFile file;
    fillMemFile(file, data, size);
    CArchive ar(&file, CArchive::load);
    try {
        record.Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return false;
    }
    ar.Close();
    return true;
}

// Stores the record again, as the editors save what they loaded.
inline void storeRecord(CObject& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    try {
        record.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
    }
}

}  // namespace testing_support
