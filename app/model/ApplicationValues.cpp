/*
 * Gives the record store the data limit and the file version without handing it the application
 * object. While that object exists its members are used, otherwise two variables here. The two
 * stores are separate, so a value set before the application exists is not carried over.
 */
#include "ApplicationValues.h"

#include "CLumetraApp.h"

namespace {

// Used only while there is no application object.
int g_maxNumberOfData = CLumetraApp::kDefaultMaxNumberOfData;
int g_readFileVersion = 0;

}  // namespace

int GetMaxNumberOfData() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr ? app->m_nMaxNumberOfData : g_maxNumberOfData;
}

void SetMaxNumberOfData(int maximum) {
    if (CLumetraApp* app = GetLumetraApp()) {
        app->m_nMaxNumberOfData = maximum;
    } else {
        g_maxNumberOfData = maximum;
    }
}

int GetReadFileVersion() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr ? app->m_nFileVersion : g_readFileVersion;
}

void SetReadFileVersion(int version) {
    if (CLumetraApp* app = GetLumetraApp()) {
        app->m_nFileVersion = version;
    } else {
        g_readFileVersion = version;
    }
}
