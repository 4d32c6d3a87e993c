#pragma once
// Vocabrix, the family's word library, is loaded by name around each use. A session keeps it loaded and
// current as the resource module while it lives; afterwards the library is freed and the previous resource
// module is current again. When Vocabrix cannot be loaded every text comes out empty.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

// The name the word library is loaded by (from the program's own folder).
inline constexpr const char* kVocabrixLibrary = "Vocabrix.dll";

class VocabrixSession {
public:
    VocabrixSession();
    ~VocabrixSession();
    VocabrixSession(const VocabrixSession&) = delete;
    VocabrixSession& operator=(const VocabrixSession&) = delete;

    // Empty when the library or the string is missing.
    CString text(UINT id) const;

private:
    HMODULE m_module = nullptr;
    HINSTANCE m_previous = nullptr;
};

// One text in a session of its own.
CString loadVocabrixString(UINT id);
