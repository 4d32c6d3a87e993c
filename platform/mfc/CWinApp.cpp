#include "mfc/CWinApp.h"

#include "mfc/AfxUiThread.h"
#include "mfc/CDocManager.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace {

CWinApp* g_app = nullptr;

std::string programName() {
    std::string name = moduleFilePath(nullptr);
    name.erase(0, name.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR appName)
    : m_hInstance(AfxGetInstanceHandle()), m_appName(appName != nullptr ? appName : programName()) {
    m_pszAppName = m_appName.c_str();
    m_profileName = m_appName + ".INI";
    m_pszProfileName = m_profileName.c_str();
    g_app = this;
    // The application object lives as long as the program and is not deleted when its loop ends.
    m_bAutoDelete = FALSE;
    m_nThreadID = GetCurrentThreadId();
    AfxSetCurrentThread(this);
    AfxSetUiThread();
}

CWinApp::~CWinApp() {
    delete m_pDocManager;
    if (g_app == this) {
        g_app = nullptr;
    }
    if (AfxGetThread() == this) {
        AfxSetCurrentThread(nullptr);
    }
}

void CWinApp::SetRegistryKey(LPCTSTR registryKey) {
    m_registryKey = registryKey != nullptr ? registryKey : "";
    m_pszRegistryKey = m_registryKey.c_str();
    m_profileName = m_pszAppName != nullptr ? m_pszAppName : "";
    m_pszProfileName = m_profileName.c_str();
}

void CWinApp::SetRegistryKey(UINT registryKeyId) {
    CString key;
    key.LoadString(registryKeyId);
    SetRegistryKey(key.GetString());
}

CWinApp* AfxGetApp() {
    return g_app;
}
