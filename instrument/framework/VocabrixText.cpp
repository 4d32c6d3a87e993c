/*
 * Fetches one string from a word library loaded for this call alone, by briefly making it the
 * current resource module.
 */
#include "VocabrixText.h"

#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

CString loadVocabrixString(UINT id) {
    CString text;
    const HMODULE vocabrix = LoadLibrary("Vocabrix.dll");
    if (vocabrix == nullptr) {
        return text;
    }
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(vocabrix);
    text.LoadString(id);
    // The old handle goes back before the library is freed; otherwise the current resource module
    // would for a moment be an unloaded one.
    AfxSetResourceHandle(previous);
    FreeLibrary(vocabrix);
    return text;
}
