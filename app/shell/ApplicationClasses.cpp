#include "ApplicationClasses.h"

#include "CAutoApp.h"
#include "CChildFrame.h"
#include "CDZovSpectralGraph.h"
#include "CDib.h"
#include "CDrawItem.h"
#include "CDrawObj.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleCrmObj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CDrawOleRefObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawOleTrendObj.h"
#include "CDrawPoly.h"
#include "CDrawRect.h"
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
        // Stored in document files: the document's data (DocumentClasses, added below) and pictures.
        RUNTIME_CLASS(CDib),
        // Stored in document files: the layout's drawing objects and embedded controls.
        RUNTIME_CLASS(CDrawObj), RUNTIME_CLASS(CDrawRect), RUNTIME_CLASS(CDrawPoly), RUNTIME_CLASS(CDrawItem),
        RUNTIME_CLASS(CDrawOleObj), RUNTIME_CLASS(CDrawOleCrmObj), RUNTIME_CLASS(CDrawOleCrm2Obj),
        RUNTIME_CLASS(CDrawOleCrmDiffObj), RUNTIME_CLASS(CDrawOleImageObj), RUNTIME_CLASS(CDrawOleLabelObj),
        RUNTIME_CLASS(CDrawOleMultiObj), RUNTIME_CLASS(CDrawOlePseudoColorObj), RUNTIME_CLASS(CDrawOleRefObj),
        RUNTIME_CLASS(CDrawOleStatisticObj), RUNTIME_CLASS(CDrawOleTrendObj),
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
