/*
 * Looks in the application's profile first and asks the shell for the personal folder only when
 * that value is empty.
 */
#include "SaveFolder.h"

#include "CLumetraApp.h"
#include "PathParts.h"
#include "win32/FileOperations.h"
#include "win32/KnownFolders.h"

namespace {

constexpr const char* kOptionSavePath = "OptionSavePath";

}  // namespace

CString DefaultSaveFolder(bool create) {
    char folder[MAX_PATH] = "";
    SHGetSpecialFolderPath(nullptr, folder, CSIDL_PERSONAL, create ? TRUE : FALSE);
    // The separator of the system's own paths, as the folder gives it.
    CString path(folder);
    path += path_parts::SeparatorOf(path);
    return path;
}

CString GetSaveFolder() {
    CWinApp* app = AfxGetApp();
    // Without an application object the text stays empty, which leads to the default just as an
    // unset entry does.
    const CString chosen = app != nullptr ? app->GetProfileString(CLumetraApp::kSection, kOptionSavePath, "") : CString();
    return chosen.IsEmpty() ? DefaultSaveFolder(true) : chosen;
}
