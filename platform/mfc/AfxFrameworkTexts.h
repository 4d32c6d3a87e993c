#pragma once
// The framework's own prompts and names. A text is taken from the current resource module when that has a
// string of the id (an application may word it its own way), else from the framework's built-in wording.
// "%1" to "%4" mark the insertions.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

constexpr UINT AFX_IDS_UNTITLED = 0xE001;
constexpr UINT AFX_IDS_SAVEFILE = 0xF000;
constexpr UINT AFX_IDS_OPENFILE = 0xF001;
constexpr UINT AFX_IDS_ALLFILTER = 0xF003;
constexpr UINT AFX_IDS_SAVEFILECOPY = 0xF00F;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF002;
constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;
constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;
constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;
constexpr UINT AFX_IDP_INTERNAL_FAILURE = 0xF108;
constexpr UINT AFX_IDP_FAILED_TO_START_PRINT = 0xF10B;
constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
// Dialogs and controls name the two range prompts by number: 61714 and 61715.
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 0xF114;
constexpr UINT AFX_IDP_PARSE_DATETIME = 0xF116;
constexpr UINT AFX_IDP_FILE_EXISTS = 0xF120;
constexpr UINT AFX_IDP_FILE_NOT_FOUND = 0xF121;
// A save dialog's name whose extension stands for another type of file the program opens.
constexpr UINT AFX_IDP_FILE_OTHER_TYPE = 0xF122;

CString AfxLoadFrameworkText(UINT id);
// The text with "%1" (and "%2" ...) replaced; the texts given end at the first null one.
CString AfxFormatFrameworkText(UINT id, LPCTSTR text1, LPCTSTR text2 = nullptr, LPCTSTR text3 = nullptr,
                               LPCTSTR text4 = nullptr);
