#include "mfc/VocabrixSession.h"

#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

VocabrixSession::VocabrixSession() : m_module(LoadLibrary(kVocabrixLibrary)) {
    if (m_module != nullptr) {
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_module);
    }
}

VocabrixSession::~VocabrixSession() {
    if (m_module != nullptr) {
        AfxSetResourceHandle(m_previous);
        FreeLibrary(m_module);
    }
}

CString VocabrixSession::text(UINT id) const {
    CString text;
    if (m_module != nullptr)
        text.LoadString(id);
    return text;
}

CString loadVocabrixString(UINT id) { return VocabrixSession().text(id); }
