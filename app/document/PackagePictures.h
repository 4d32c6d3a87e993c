#pragma once
// The picture files that the records of a document point to, as a package stores them: each file once,
// under its stored name ".\<base>\<file name>", or ".\<stem>001<extension>" (and so on) when another
// file took that name first. A file that several records share is stored where its last record stands.

#include <vector>

#include "mfc/CString.h"

class CBaseData;

struct PackagePicture {
    CString path;
    CString storedName;
};

class PackagePictures {
public:
    // records: every record of the document in order; those without a picture are passed over.
    PackagePictures(const std::vector<CBaseData*>& records, const CString& base);
    ~PackagePictures();
    PackagePictures(const PackagePictures&) = delete;
    PackagePictures& operator=(const PackagePictures&) = delete;

    // The files in storage order.
    const std::vector<PackagePicture>& GetFiles() const { return m_files; }
    // The records point to the stored names until RestoreRecords (or the end of this object).
    void PointRecordsToStoredNames();
    void RestoreRecords();

private:
    struct Use {
        CBaseData* record;
        CString path;
        std::size_t file;
    };
    std::vector<PackagePicture> m_files;
    std::vector<Use> m_uses;
    bool m_pointed = false;
};
