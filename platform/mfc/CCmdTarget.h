#pragma once
// CCmdTarget: an object with a message map that commands are routed to. OnCmdMsg looks a command (or an
// update request, or a notification) up in the object's message map and its base classes' maps; classes
// that route further (frames, views, documents) override it.

#include <memory>

#include "mfc/CObject.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

struct AFX_DISPMAP;
struct AFX_EVENTSINKMAP;
struct GUID;
struct IDispatch;

// The COM side of a command target (its IDispatch and reference count). platform/com makes it when the
// object enables automation; the command target only keeps it and destroys it with itself.
class AfxComSide {
public:
    virtual ~AfxComSide() = default;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;
    // A copy is a new object: it has no COM side of its own yet.
    CCmdTarget(const CCmdTarget& other) : CObject(other) {}
    CCmdTarget& operator=(const CCmdTarget& other) {
        CObject::operator=(other);
        return *this;
    }

    // Automation through dispatch maps. These members are defined by platform_com_ui, which a class that
    // declares a dispatch map links; the maps themselves are declared with the macros of com/ui.
    void EnableAutomation();
    IDispatch* GetIDispatch(BOOL bAddRef);
    // The reference count of the COM side; the last release calls OnFinalRelease.
    ULONG ExternalAddRef();
    ULONG ExternalRelease();
    LONG ExternalQueryInterface(const GUID* iid, void** ppvObj);
    virtual void OnFinalRelease() { delete this; }
    // Interfaces beyond IUnknown and IDispatch that the object answers (an IUnknown* or null).
    virtual void* GetInterfaceHook(const GUID* /*iid*/) { return nullptr; }
    // The IID of the dispatch interface that the dispatch map implements; FALSE when it has none.
    virtual BOOL GetDispatchIID(GUID* /*piid*/) { return FALSE; }
    // The setter and getter of read-only and write-only properties in dispatch maps.
    void SetNotSupported();
    void GetNotSupported();
    static const AFX_DISPMAP* GetThisDispatchMap() { return nullptr; }
    virtual const AFX_DISPMAP* GetDispatchMap() const { return nullptr; }
    // Events of hosted controls (ON_EVENT), routed by control id.
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap() { return nullptr; }
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const { return nullptr; }
    std::unique_ptr<AfxComSide> m_pComSide;

    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra the CCmdUI), a control notification code, or
    // MAKELONG(code, WM_NOTIFY) (pExtra an AFX_NOTIFY). With pHandlerInfo only says whether a handler
    // exists. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor of the calling thread (win32/Cursors.h): the first shows IDC_WAIT, the last puts
    // the cursor before it back; they are counted.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The entry of the maps that handles a window message; null when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
};

// How many wait cursors are shown on the calling thread.
int AfxGetWaitCursorCount();
