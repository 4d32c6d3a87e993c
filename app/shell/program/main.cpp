// lumetra: the application. "lumetra --script [FILE]" starts it as an automation server and runs the
// script's calls (FILE, else standard input) on an automation object of its own; the exit code is the
// script's. Any other arguments go to the application's command line.

#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CAutoApp.h"
#include "CLumetraApp.h"
#include "ScriptRunner.h"
#include "com/ClassRegistry.h"
#include "ui/DefaultOperator.h"
#include "win32/Messages.h"

namespace {

// The batch operator, which also shows every message box's text on standard error.
class ConsoleOperator : public ui::DefaultOperator {
public:
    int messageBox(const AfxMessageBoxRequest& request) override {
        std::cerr << "message: " << request.text.str() << '\n';
        return DefaultOperator::messageBox(request);
    }
};

// Runs the script against a new automation object and releases it; the release ends the program.
int runScript(std::istream& script) {
    CLSID clsid{};
    IDispatch* object = nullptr;
    if (FAILED(CLSIDFromProgID(u"Lumetra.Application", &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)))) {
        std::cerr << "Lumetra.Application cannot be created\n";
        PostQuitMessage(1);
        return 1;
    }
    int result = 0;
    {
        ScriptRunner runner(std::cout, std::cerr);
        result = runner.run(object, script);
    }
    object->Release();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    std::optional<std::string> scriptFile;
    bool script = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0) {
            script = true;
            if (i + 1 < argc) scriptFile = argv[++i];
        } else {
            arguments.emplace_back(argv[i]);
        }
    }
    std::ifstream file;
    if (scriptFile) {
        file.open(*scriptFile);
        if (!file) {
            std::cerr << "lumetra: cannot read " << *scriptFile << '\n';
            return 1;
        }
    }

    ConsoleOperator person;
    ui::ScopedOperator operatorScope(person);
    CLumetraApp app;
    if (script) {
        arguments = {"/Automation"};
        // Scripts run on the demonstration instrument unless the profile already chose.
        app.SetRegistryKey("Lumetra");
        constexpr int kUnset = -2;
        if (static_cast<int>(app.GetProfileInt(CLumetraApp::kSection, "ConnectFlag", kUnset)) == kUnset)
            app.WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 0);
    }
    app.SetArguments(arguments);
    if (!app.InitInstance()) {
        app.ExitInstance();
        return 1;
    }
    int scriptResult = 0;
    if (script) scriptResult = scriptFile ? runScript(file) : runScript(std::cin);
    const int exitCode = app.Run();
    return script ? scriptResult : exitCode;
}
