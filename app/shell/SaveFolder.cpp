#include "SaveFolder.h"

#include "CLumetraApp.h"
#include "win32/FileOperations.h"
#include "win32/KnownFolders.h"

namespace {

constexpr const char* kOptionSavePath = "OptionSavePath";

}  // namespace

CString DefaultSaveFolder(bool create) {
    char folder[MAX_PATH] = "";
    SHGetSpecialFolderPath(nullptr, folder, CSIDL_PERSONAL, create ? TRUE : FALSE);
    return CString(folder) + "\\";
}

CString GetSaveFolder() {
    CWinApp* app = AfxGetApp();
    const CString chosen = app != nullptr ? app->GetProfileString(CLumetraApp::kSection, kOptionSavePath, "") : CString();
    return chosen.IsEmpty() ? DefaultSaveFolder(true) : chosen;
}
