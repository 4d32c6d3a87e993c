#include "TemplateFuzz.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "ApplicationClasses.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "TempHome.h"

namespace {

constexpr std::size_t kMaxInput = std::size_t{1} << 24;

// The application object the template's header is read with, and a data folder of its own for its profile
// and the template file.
struct Application {
    Application() : app(std::make_unique<CLumetraApp>()) {}
    ~Application() { app.reset(); }
    testing_support::TempHome home{"lumetra-template-fuzz"};
    const std::filesystem::path folder = home.path();
    std::unique_ptr<CLumetraApp> app;
};

Application& TheApplication() {
    static Application application;
    return application;
}

}  // namespace

int fuzzTemplate(const std::uint8_t* data, std::size_t size) {
    RegisterApplicationClasses();
    if (size > kMaxInput) return 0;
    const std::filesystem::path path = TheApplication().folder / "input.ctp";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CLumetraDoc document;
    document.LoadTemplateDocument(path.c_str());
    return 0;
}
