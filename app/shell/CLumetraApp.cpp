#include "CLumetraApp.h"

#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(CLumetraApp, CWinApp)

CLumetraApp::CLumetraApp(LPCTSTR appName) : CWinApp(appName) {}

CLumetraApp::~CLumetraApp() = default;

void CLumetraApp::ClearDataTransfer() { m_transfer = DataTransferInfo(); }

CLumetraApp* GetLumetraApp() { return dynamic_cast<CLumetraApp*>(AfxGetApp()); }

CString LoadAppString(UINT id) {
    CString text;
    const CLumetraApp* app = GetLumetraApp();
    if (app == nullptr || app->m_hResourceLibrary == nullptr) {
        text.LoadString(id);
        return text;
    }
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(app->m_hResourceLibrary);
    text.LoadString(id);
    AfxSetResourceHandle(previous);
    return text;
}
