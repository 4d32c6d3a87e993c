#include "TemplateFuzz.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CLumetraDocBase.h"
#include "DocumentClasses.h"
#include "TempHome.h"

namespace {

constexpr std::size_t kMaxInput = std::size_t{1} << 24;

// A data folder of its own for the template file. The template is read without an application, as the
// document's library reads it: the header's values are kept by the library.
struct DataFolder {
    testing_support::TempHome home{"lumetra-template-fuzz"};
    const std::filesystem::path folder = home.path();
};

DataFolder& TheDataFolder() {
    static DataFolder dataFolder;
    return dataFolder;
}

}  // namespace

int fuzzTemplate(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size > kMaxInput) return 0;
    const std::filesystem::path path = TheDataFolder().folder / "input.ctp";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CLumetraDocBase document;
    document.LoadTemplateDocument(path.c_str());
    return 0;
}
