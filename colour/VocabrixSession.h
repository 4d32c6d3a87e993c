#pragma once
// Vocabrix, the word library, loaded for the lifetime of one object: while it lives, strings are loaded
// from Vocabrix; afterwards the library is freed and the previous resource module restored. When
// Vocabrix cannot be loaded every text comes out empty.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class VocabrixSession {
public:
    VocabrixSession();
    ~VocabrixSession();
    VocabrixSession(const VocabrixSession&) = delete;
    VocabrixSession& operator=(const VocabrixSession&) = delete;

    CString text(int id) const;

private:
    HMODULE m_module = nullptr;
    HINSTANCE m_previous = nullptr;
};
