#include "ApplicationValues.h"

#include "mfc/CWinApp.h"

namespace {

// The running application object's values, when it offers them.
DocumentApplicationValues* applicationValues() { return dynamic_cast<DocumentApplicationValues*>(AfxGetApp()); }

// Used only while there is no application object.
int g_maxNumberOfData = DocumentApplicationValues::kDefaultMaxNumberOfData;
int g_readFileVersion = 0;

}  // namespace

int GetMaxNumberOfData() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->MaxNumberOfData() : g_maxNumberOfData;
}

void SetMaxNumberOfData(int maximum) {
    if (DocumentApplicationValues* app = applicationValues()) {
        app->MaxNumberOfData() = maximum;
    } else {
        g_maxNumberOfData = maximum;
    }
}

int GetReadFileVersion() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->ReadFileVersion() : g_readFileVersion;
}

void SetReadFileVersion(int version) {
    if (DocumentApplicationValues* app = applicationValues()) {
        app->ReadFileVersion() = version;
    } else {
        g_readFileVersion = version;
    }
}
