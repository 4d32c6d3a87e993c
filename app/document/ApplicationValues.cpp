/*
 * Routes each application-wide value to the running application object, or to storage in this file
 * when there is none. Accessors look the application up again on every call, so an application
 * object that does not implement DocumentApplicationValues counts as none. A value set while the
 * local storage is in use is not carried over when an application object appears later.
 */
#include "ApplicationValues.h"

#include "DibBuffer.h"
#include "mfc/CWinApp.h"

namespace {

// The running application object's values, when it offers them.
DocumentApplicationValues* applicationValues() { return dynamic_cast<DocumentApplicationValues*>(AfxGetApp()); }

// Used only while there is no application object.
int g_maxNumberOfData = DocumentApplicationValues::kDefaultMaxNumberOfData;
int g_readFileVersion = 0;
int g_readFileFormat = 0;

}  // namespace

int GetMaxNumberOfData() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->MaxNumberOfData() : g_maxNumberOfData;
}

void SetMaxNumberOfData(int maximum) {
    if (DocumentApplicationValues* app = applicationValues()) {
        // MaxNumberOfData returns a reference, so this assignment writes through it into the
        // application object.
        app->MaxNumberOfData() = maximum;
    } else {
        g_maxNumberOfData = maximum;
    }
}

// The limit itself still fits: with a maximum of 5000, 4990 held entries take 10 more but not 11.
bool HasRoomForEntries(int held, int adding) {
    // In 64 bits: counts read from a file may be anything.
    return static_cast<long long>(held) + adding <= GetMaxNumberOfData();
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

int GetReadFileFormat() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->ReadFileFormat() : g_readFileFormat;
}

void SetReadFileFormat(int format) {
    if (DocumentApplicationValues* app = applicationValues()) {
        app->ReadFileFormat() = format;
    } else {
        g_readFileFormat = format;
    }
}

CString GetProductVersion() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->ProductVersion() : CString();
}

DibBuffer& GetFilePicture() {
    if (DocumentApplicationValues* app = applicationValues()) return app->FilePicture();
    // Built on the first call without an application and then kept, so all such callers share one
    // picture.
    static DibBuffer picture;
    return picture;
}

Devolux* GetInstrumentControl() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr ? app->InstrumentControl() : nullptr;
}

bool IsInstrumentConnected() {
    DocumentApplicationValues* app = applicationValues();
    return app != nullptr && app->IsInstrumentConnected();
}
