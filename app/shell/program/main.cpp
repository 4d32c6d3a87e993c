// lumetra: the application. "lumetra --script [FILE]" starts it as an automation server and runs the
// script's calls (FILE, else standard input) on an automation object of its own; the exit code is the
// script's. "lumetra --plain [DOCUMENT] [--script FILE]" starts it as a person starts it (the document
// opened, the welcome dialog, the connection the profile asks for, the auto-save timer), runs the script,
// if any, on the running program and then closes the main window. "lumetra --classes" lists the
// application's classes the program can create by name, one a line (what the test programs compare their
// own with). Any other arguments go to the application's command line.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ApplicationClasses.h"
#include "BatchOperator.h"
#include "CAutoApp.h"
#include "CLumetraApp.h"
#include "ScriptRunner.h"
#include "mfc/CWnd.h"
#include "com/ClassRegistry.h"
#include "win32/Messages.h"

namespace {

// Runs the script against a new automation object and releases it; the release ends the program.
int runScript(std::istream& script, BatchOperator& person) {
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
        runner.setProblemSource([&person] { return person.takeProblems(); });
        result = runner.run(object, script);
    }
    object->Release();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterApplicationClasses();
    std::vector<std::string> arguments;
    std::optional<std::string> scriptFile;
    bool script = false;
    bool plain = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plain") == 0) {
            plain = true;
        } else if (std::strcmp(argv[i], "--classes") == 0) {
            for (const std::string& name : EnteredApplicationClassNames()) std::cout << name << '\n';
            return 0;
        } else if (std::strcmp(argv[i], "--script") == 0) {
            script = true;
            if (i + 1 < argc) scriptFile = argv[++i];
        } else {
            arguments.emplace_back(argv[i]);
        }
    }
    std::ifstream file;
    if (scriptFile) {
        std::error_code error;
        if (std::filesystem::is_directory(*scriptFile, error)) {
            std::cerr << "lumetra: " << *scriptFile << " is a folder, not a script\n";
            return 1;
        }
        file.open(*scriptFile);
        if (!file) {
            std::cerr << "lumetra: cannot read " << *scriptFile << '\n';
            return 1;
        }
    }

    BatchOperator person(std::cerr);
    ui::ScopedOperator operatorScope(person);
    CLumetraApp app;
    if (script && !plain) {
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
    if (script) scriptResult = runScript(scriptFile ? static_cast<std::istream&>(file) : std::cin, person);
    // A plain start ends as a person ends it: the main window's close keeps its places in the profile.
    if (plain && app.m_pMainWnd != nullptr) app.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    const int exitCode = app.Run();
    return script ? scriptResult : exitCode;
}
