/*
 * Checks the module functions against facts found by other means: the program's path as the kernel
 * reports it, a library built beside the program, and folders set through environment variables.
 * The tests share the process's loaded libraries and its program family, so a test that loads a
 * library also frees it again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "ScopedVariable.h"
#include "TempFolder.h"
#include "win32/Module.h"

namespace {

// Reads the path without going through the functions under test. readlink writes no terminator, so
// the string is built from the returned length; a failure gives an empty string.
std::string programPath() {
    char path[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

TEST(Module, NamesTheProgramAndTheLibrariesItUses) {
    const HMODULE program = GetModuleHandle(nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(thisModule(), program);
    // Asking for a handle does not load anything, so this holds only while no other test leaves
    // the library loaded.
    EXPECT_EQ(GetModuleHandle("Vocabrix.dll"), nullptr);

    char path[PATH_MAX];
    const DWORD length = GetModuleFileName(nullptr, path, sizeof path);
    EXPECT_EQ(std::string(path, length), programPath());
    EXPECT_EQ(GetModuleFileName(program, path, sizeof path), length);
    // The + 1 keeps the slash: "/a/b/test" gives "/a/b/".
    EXPECT_EQ(programFolder(), programPath().substr(0, programPath().rfind('/') + 1));

    // A library's handle comes from any address inside it and names the library's own file.
    const HMODULE library = moduleOfAddress(reinterpret_cast<const void*>(&GetModuleFileName));
    ASSERT_NE(library, nullptr);
    EXPECT_NE(library, program);
    const std::string libraryPath = moduleFilePath(library);
    EXPECT_EQ(libraryPath.substr(libraryPath.rfind('/') + 1), "libplatform_win32.so");
    EXPECT_EQ(moduleFolder(library), libraryPath.substr(0, libraryPath.rfind('/') + 1));
}

TEST(Module, CutsAPathThatDoesNotFitAsWindowsDoes) {
    const std::string full = programPath();
    char path[8];
    // The filler would show up in the comparison below if the cut path had no terminator. Of the 8
    // bytes, 7 hold characters and the last holds the null.
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(GetModuleFileName(nullptr, path, sizeof path), 8u);   // the size, when cut
    EXPECT_EQ(std::string(path), full.substr(0, 7));
    EXPECT_EQ(GetModuleFileName(nullptr, path, 0), 0u);
}

TEST(Module, LoadsLibrariesByWindowsNameFromTheProgramFolderOnly) {
    const HMODULE vocabrix = LoadLibrary("Vocabrix.dll");
    ASSERT_NE(vocabrix, nullptr) << "libVocabrix.so is built beside the test program";
    EXPECT_EQ(moduleFilePath(vocabrix), programFolder() + "libVocabrix.so");

    // Letter case and any folder in the name do not matter: the file beside the program is taken.
    const HMODULE again = LoadLibrary("C:\\Windows\\System32\\VOCABRIX.DLL");
    // Both loads give one handle but are counted separately, so two calls to FreeLibrary succeed
    // and the third fails.
    EXPECT_EQ(again, vocabrix);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_TRUE(FreeLibrary(vocabrix));
    EXPECT_FALSE(FreeLibrary(vocabrix));

    EXPECT_EQ(LoadLibrary("NoSuchLibrary.dll"), nullptr);
    EXPECT_EQ(LoadLibrary("../bin/libVocabrix.so"), nullptr);   // no path, however it is spelled
    EXPECT_EQ(LoadLibrary(""), nullptr);
}

TEST(Module, HomeFoldersComeFromTheEnvironmentOrTheUsersDataFolder) {
    const testing_support::TempFolder folder("module-test");
    const std::string root = folder.path().string();
    {
        // One value comes without a final slash and the other with it; both results must end in
        // exactly one.
        const testing_support::ScopedVariable lumetra("LUMETRA_HOME", root + "/app");
        const testing_support::ScopedVariable pavex("PAVEX_HOME", root + "/gen/");
        EXPECT_EQ(lumetraHome(), root + "/app/");
        EXPECT_EQ(pavexHome(), root + "/gen/");
        // The test never makes this folder itself, so asking for the home must have created it.
        EXPECT_TRUE(std::filesystem::is_directory(root + "/app"));
        setProgramFamily(ProgramFamily::Pavex);
        EXPECT_EQ(familyHome(), root + "/gen/");
        setProgramFamily(ProgramFamily::Lumetra);
        EXPECT_EQ(familyHome(), root + "/app/");
    }

    const testing_support::ScopedVariable lumetra("LUMETRA_HOME", std::nullopt);
    const testing_support::ScopedVariable pavex("PAVEX_HOME", std::nullopt);
    const testing_support::ScopedVariable home("HOME", root);
    // With neither variable naming a folder, the homes fall back to .local/share under HOME.
    EXPECT_EQ(lumetraHome(), root + "/.local/share/lumetra/");
    EXPECT_EQ(pavexHome(), root + "/.local/share/pavex/");
    EXPECT_TRUE(std::filesystem::is_directory(root + "/.local/share/pavex"));
}

TEST(Module, TurnsWindowsPathsIntoLinuxPaths) {
    // Only the separators change; the drive letter and the letter case stay as they are.
    EXPECT_EQ(nativePath("C:\\Lumetra\\Varo30\\Varo30.ini"), "C:/Lumetra/Varo30/Varo30.ini");
    EXPECT_EQ(nativePath("/opt/lumetra\\COMDEF.INI"), "/opt/lumetra/COMDEF.INI");
    EXPECT_EQ(nativePath(nullptr), "");
}
