#include "SaveFolder.h"

#include "CLumetraApp.h"
#include "win32/FileOperations.h"
#include "win32/KnownFolders.h"

namespace {

constexpr const char* kOptionSavePath = "OptionSavePath";

}  // namespace

CString DefaultSaveFolder() {
    char folder[MAX_PATH] = "";
    SHGetSpecialFolderPath(nullptr, folder, CSIDL_PERSONAL, FALSE);
    return CString(folder) + "\\";
}

CString GetSaveFolder() {
    CWinApp* app = AfxGetApp();
    const CString fallback = DefaultSaveFolder();
    return app != nullptr ? app->GetProfileString(CLumetraApp::kSection, kOptionSavePath, fallback) : fallback;
}
