#include "DocumentFuzz.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "DocumentClasses.h"
#include "CLumetraDocBase.h"
#include "DocumentPackage.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"
#include "FuzzArchiveLoad.h"
#include "TempHome.h"

namespace {

constexpr std::size_t kMaxDocumentInput = std::size_t{1} << 24;

// A data folder of its own for the unpacked files. The document is read without an application, as the
// document's library reads it: the header's values are kept by the library.
struct DataFolder {
    testing_support::TempHome home{"lumetra-fuzz"};
    const std::filesystem::path folder = home.path();
};

DataFolder& TheDataFolder() {
    static DataFolder dataFolder;
    return dataFolder;
}

}  // namespace

int fuzzDocument(const std::uint8_t* data, std::size_t size) {
    readFuzzDocument(data, size, {});
    return 0;
}

void readFuzzDocument(const std::uint8_t* data, std::size_t size, const std::function<void(CLumetraDocBase&)>& afterwards) {
    RegisterDocumentClasses();
    if (size > kMaxDocumentInput) return;
    TheDataFolder();
    CMemFile file;
    testing_support::fillMemFile(file, data, size);
    CLumetraDocBase document;
    CArchive ar(&file, CArchive::load);
    // As the document's open step reads it: the embedded items join the document that reads them.
    ar.m_pDocument = &document;
    try {
        document.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
    }
    if (afterwards) afterwards(document);
}

int fuzzPackage(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size > kMaxDocumentInput) return 0;
    const std::filesystem::path unpacked = TheDataFolder().folder / "unpacked";
    std::filesystem::create_directory(unpacked);
    CMemFile file;
    testing_support::fillMemFile(file, data, size);
    try {
        DocumentPackage::Read(file, (unpacked / "run").c_str(), '/', (unpacked / "run.lmd").c_str());
    } catch (CException* e) {
        e->Delete();
    }
    std::error_code ignored;
    std::filesystem::remove_all(unpacked, ignored);
    return 0;
}
