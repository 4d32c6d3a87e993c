#pragma once
// CCmdTarget: an object with a message map that commands are routed to. OnCmdMsg looks a command (or an
// update request, or a notification) up in the object's message map and its base classes' maps; classes
// that route further (frames, views, documents) override it.

#include "mfc/CObject.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra the CCmdUI), a control notification code, or
    // MAKELONG(code, WM_NOTIFY) (pExtra an AFX_NOTIFY). With pHandlerInfo only says whether a handler
    // exists. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor: there is no cursor to show, so these only count.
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
