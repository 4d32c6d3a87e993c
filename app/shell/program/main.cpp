// lumetra: the application. "lumetra [DOCUMENT]" is the desktop program: its windows on the display, worked
// by a person with mouse and keyboard (without a display it says so and ends). "lumetra --script [FILE]"
// starts it headless as an automation server and runs the script's calls (FILE, else standard input) on an
// automation object of its own; the exit code is the script's. "lumetra --plain [DOCUMENT] [--script FILE]"
// starts it headless as a person starts it (the document opened, the welcome dialog, the connection the
// profile asks for, the auto-save timer), runs the script, if any, on the running program and then closes
// the main window. "lumetra --classes" lists the application's classes the program can create by name,
// one a line (what the test programs compare their own with). Any other arguments go to the application's
// command line.

#include <cctype>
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
#include "ui/DefaultOperator.h"
#include "ui/Screen.h"
#include "ui/ScreenOperator.h"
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

// Started by COM for automation or embedding: nobody is there to see the windows.
bool startedForAutomation(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) continue;
        std::string name = argument.substr(1);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "automation" || name == "embedding") return true;
    }
    return false;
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

    // A person's start shows the windows on the display, before anything is drawn; scripts and plain
    // starts stay headless.
    const bool onScreen = !script && !plain && !startedForAutomation(arguments);
    if (onScreen && !ui::startScreen(argv[0])) {
        std::cerr << "lumetra: there is no display to show the program on (DISPLAY is not set, or no X server "
                     "answers there).\n"
                     "To run it without one, give it a script: lumetra --script FILE (or the script on standard "
                     "input).\n";
        return 1;
    }
    BatchOperator batch(std::cerr);
    ui::ScreenOperator person;
    ui::ScopedOperator operatorScope(onScreen ? static_cast<AfxOperator&>(person) : batch);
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
    if (script) scriptResult = runScript(scriptFile ? static_cast<std::istream&>(file) : std::cin, batch);
    // A plain start ends as a person ends it: the main window's close keeps its places in the profile.
    if (plain && app.m_pMainWnd != nullptr) app.m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    const int exitCode = app.Run();
    if (onScreen) ui::stopScreen();
    return script ? scriptResult : exitCode;
}
