// The preview picture that the new-document dialog shows of a template.

#include "CLumetraApp.h"
#include "gdi/CDC.h"
#include "mfc/CException.h"
#include "mfc/CWnd.h"

bool CLumetraApp::ReadPreviewBitmap(CFile* file) {
    if (file == nullptr) return false;
    try {
        return m_dib.Read(file);
    } catch (CException* e) {
        // A template whose picture cannot be read shows none.
        e->Delete();
        return false;
    }
}

void CLumetraApp::FreePreviewBitmap() { m_dib.Free(); }

void CLumetraApp::DrawPreviewBitmap(CWnd* window) {
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
    CClientDC dc(window);
    m_dib.Draw(&dc);
}
