// Message boxes meet the operator on the user-interface thread once windows exist.

#include "mfc/AfxMessageBox.h"
#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "mfc/CWinApp.h"

namespace {

// Capturing the request by reference holds because AfxRunOnUiThread returns only after the work
// has run. The operator is looked up inside the work, when the user-interface thread gets to it.
int presentToOperator(const AfxMessageBoxRequest& request) {
    return static_cast<int>(AfxRunOnUiThread([&request]() -> LRESULT {
        AfxOperator* op = AfxGetOperator();
        return op ? op->messageBox(request) : AfxDefaultMessageBoxAnswer(request.type);
    }));
}

const char* applicationName() {
    const CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName : nullptr;
}

// Its initialiser is what matters: it installs the presenter during static initialisation.
const bool g_presenterInstalled = [] {
    AfxSetMessageBoxPresenter(&presentToOperator, &applicationName);
    return true;
}();

}  // namespace
