#pragma once
// The automation object "Lumetra.Application": 17 methods through which another program connects the
// instrument, opens, measures, saves, prints and closes documents and reads the values of the current
// list. Every method works on the active document of the running application and answers an integer
// in a variant (a boolean for OpenFileAsDialog): -1 done, 0 refused or failed, 100 no active document,
// 102 no instrument connected, 999 a bad argument; nothing is raised to the client.
//
// Methods receive their arguments as the client passed them, so that the argument rules below (an
// integer by value or by reference, an output reference to a variant or to an integer) see the
// variants themselves. Each object keeps the application running while it lives.

#include <memory>
#include <string>

#include "com/ClassRegistry.h"
#include "com/TypeInfo.h"
#include "com/ui/COleObjectFactory.h"
#include "com/ui/DispatchMap.h"
#include "mfc/CCmdTarget.h"
#include "mfc/CString.h"

class CLumetraDoc;

class CAutoApp : public CCmdTarget {
    DECLARE_DYNCREATE(CAutoApp)
    DECLARE_OLECREATE(CAutoApp)
    DECLARE_DISPATCH_MAP()
public:
    static constexpr const char* kProgId = "Lumetra.Application";

    CAutoApp();
    ~CAutoApp() override;
    void OnFinalRelease() override;
    void* GetInterfaceHook(const GUID* iid) override;
    BOOL GetDispatchIID(GUID* piid) override;

    // The dispinterface IAutoApp as the dispatch map describes it.
    static com::ComPtr<ITypeInfo> GetAutoAppTypeInfo();

    // Dispatch ids 1 to 17.
    VARIANT ConnectInstrument(VARIANT* inIndex);
    VARIANT DisconnectInstrument(VARIANT* inIndex);
    VARIANT Measure();
    VARIANT OpenFile(VARIANT* instrName);
    VARIANT OpenFileAsDialog();
    VARIANT SaveFile();
    VARIANT SaveFileAs(VARIANT* strFileName);
    VARIANT SaveFileAsDialog();
    VARIANT CloseFile();
    VARIANT Print(VARIANT* inIndex);
    VARIANT PrintAsDialog();
    VARIANT PrintPreview(VARIANT* inIndex);
    VARIANT SelectTargetList();
    VARIANT SelectSampleList(VARIANT* inStr);
    VARIANT GetListCount(VARIANT* outCount);
    VARIANT GetItemCount(VARIANT* outCount);
    VARIANT GetItem(VARIANT* inNo, VARIANT* inBank, VARIANT* inCol, VARIANT* outData);

private:
    class XDispatch;

    // The document of the main frame's active child frame; null without one.
    static CLumetraDoc* ActiveDocument();
    // Sends a command to the main window and waits for it to run.
    static void SendMainWindowCommand(UINT command);
    VARIANT PrintWith(VARIANT* inIndex, UINT command);
    VARIANT SelectList(const CString& key, bool answerFound);
    VARIANT ListCount(VARIANT* outCount, bool items);

    // The text of the last cell read by GetItem.
    CString m_strItem;
    std::unique_ptr<XDispatch> m_pDispatch;
};

// A result of the automation methods: a VT_INT variant.
VARIANT AutomationResult(int value);

// The type library "Lumetra": the automation interface and class and the document's class with its
// empty dispinterface.
struct LumetraTypeLibrary {
    std::string name;
    GUID libId;
    WORD majorVersion;
    WORD minorVersion;
    com::ComPtr<ITypeInfo> autoAppInterface;
    com::ComPtr<ITypeInfo> autoAppClass;
    com::ComPtr<ITypeInfo> documentInterface;
    com::ComPtr<ITypeInfo> documentClass;
};
LumetraTypeLibrary GetLumetraTypeLibrary();
