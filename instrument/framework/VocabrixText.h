#pragma once
// The common words of the family live in the word library Vocabrix, loaded by name around each use.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

// The text of the Vocabrix string; empty when the library or the string is missing. The resource module
// that was current before is current again afterwards.
CString loadVocabrixString(UINT id);
