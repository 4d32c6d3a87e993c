#pragma once
// The shell's folder browser: a dialog with the caller's title above the list of the sub-folders of the
// folder shown (the starting one the caller's callback selects, else the current one) and an edit that
// holds the folder OK takes. A click on a sub-folder puts it into the edit, a double-click opens it, Up
// opens the folder above; a folder may also be typed. With BIF_RETURNONLYFSDIRS a folder that does not
// exist is refused and the dialog stays. The item list handed back holds the folder as the edit shows it,
// without a trailing separator; free it with ILFree.

#include "win32/FileOperations.h"
#include "win32/WinTypes.h"

// The browser's description and controls (registered under this library's module).
constexpr UINT UI_IDD_FOLDERBROWSER = 23100;
constexpr int UI_IDC_FOLDERTITLE = 23101;
constexpr int UI_IDC_FOLDEREDIT = 23102;
constexpr int UI_IDC_FOLDERLIST = 23103;
constexpr int UI_IDC_FOLDERUP = 23104;

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_EDITBOX = 0x0010;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
constexpr UINT BIF_USENEWUI = BIF_EDITBOX | BIF_NEWDIALOGSTYLE;

// Sent to the callback.
constexpr UINT BFFM_INITIALIZED = 1;
// Sent to the browser: wParam TRUE and lParam the folder's path selects that folder.
constexpr UINT BFFM_SETSELECTIONA = 0x0400 + 102;
constexpr UINT BFFM_SETSELECTION = BFFM_SETSELECTIONA;

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr;
    LPSTR pszDisplayName = nullptr;   // MAX_PATH characters: the chosen folder's own name
    LPCSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};
using LPBROWSEINFO = BROWSEINFO*;

// The chosen folder; null when cancelled.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
// The folder's path into pszPath (MAX_PATH characters); FALSE for no list or a path too long.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath);
void ILFree(LPITEMIDLIST pidl);
