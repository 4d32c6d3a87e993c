#pragma once
// The current resource module and string loading.
//
// Every thread has its own current resource module, so that a worker that makes Vocabrix current for a
// moment does not change where the user-interface thread takes its texts from. A thread that never set
// one starts with the module the main thread had made current when it first asks (at start-up the
// application makes ZeltLumetra current there); the main thread starts with the program's own module.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
// The program's own module.
HINSTANCE AfxGetInstanceHandle();

// Copies string `id` of the module (null: the program) into the buffer, cut to size - 1 characters and
// NUL-terminated; returns the characters copied. 0 and an empty buffer when the module has no such string.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

// The format with "%1" to "%9" replaced by the given texts: a null text inserts nothing and a number
// beyond the texts given inserts '?'.
void AfxFormatStrings(CString& result, LPCTSTR format, LPCTSTR const* texts, int count);
// String `id` of the current resource module with "%1" (and "%2") replaced; empty when there is no such
// string.
void AfxFormatString1(CString& result, UINT id, LPCTSTR text1);
void AfxFormatString2(CString& result, UINT id, LPCTSTR text1, LPCTSTR text2);

// Makes a module the current resource module while it lives and puts the previous one back afterwards.
// A library passes its own thisModule() so that its dialogs and texts are looked up in itself.
class CResourceScope {
public:
    explicit CResourceScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(module); }
    ~CResourceScope() { AfxSetResourceHandle(m_previous); }
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};
