#include "DocumentFuzz.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "DocumentPackage.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"
#include "FuzzArchiveLoad.h"

namespace {

constexpr std::size_t kMaxDocumentInput = std::size_t{1} << 24;

// The application object the document reads its header with, and a data folder of its own for its
// profile and for the unpacked files.
struct Application {
    Application() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetra-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        ::setenv("LUMETRA_HOME", folder.c_str(), 1);
        app = std::make_unique<CLumetraApp>();
    }
    ~Application() {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    std::unique_ptr<CLumetraApp> app;
};

Application& TheApplication() {
    static Application application;
    return application;
}

}  // namespace

int fuzzDocument(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxDocumentInput) return 0;
    TheApplication();
    CMemFile file;
    testing_support::fillMemFile(file, data, size);
    CLumetraDoc document;
    CArchive ar(&file, CArchive::load);
    try {
        document.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
    }
    return 0;
}

int fuzzPackage(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxDocumentInput) return 0;
    const std::filesystem::path unpacked = TheApplication().folder / "unpacked";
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
