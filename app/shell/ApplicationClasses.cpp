#include "ApplicationClasses.h"

#include "CAutoApp.h"
#include "CChildFrame.h"
#include "CDZovSpectralGraph.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "DocumentClasses.h"
#include "mfc/RuntimeClassRegistry.h"

const std::vector<CRuntimeClass*>& ApplicationClasses() {
    static const std::vector<CRuntimeClass*> classes = {
        // Created by the automation server and the document templates.
        RUNTIME_CLASS(CAutoApp), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLumetraDoc),
        RUNTIME_CLASS(CLumetraView),
        // The spectrum calculator's graph window (the application's own copy of the drivers' shared class).
        RUNTIME_CLASS(CDZovSpectralGraph),
        // Stored in document files: the document's data, pictures, the layout's drawing objects and embedded
        // controls (DocumentClasses, added below).
    };
    static const std::vector<CRuntimeClass*> all = [] {
        std::vector<CRuntimeClass*> joined = DocumentClasses();
        joined.insert(joined.end(), classes.begin(), classes.end());
        return joined;
    }();
    return all;
}

void RegisterApplicationClasses() {
    for (CRuntimeClass* runtimeClass : ApplicationClasses()) AfxEnterRuntimeClass(runtimeClass);
}

std::vector<std::string> EnteredApplicationClassNames() { return EnteredLumetraClassNames(); }
