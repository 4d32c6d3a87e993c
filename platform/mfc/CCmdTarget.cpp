/*
 * Routes commands, notifications and update requests to handlers in message maps, and keeps a
 * count of wait cursors for each thread. A lookup goes from the object's most derived map to its
 * bases, and the first fitting entry decides. OnCmdMsg calls the handler it finds, while
 * FindMessageEntry walks the same maps for window messages and only returns the entry.
 */
#include "mfc/CCmdTarget.h"

#include "mfc/CCmdUI.h"
#include "win32/Cursors.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

thread_local int t_waitCursors = 0;

// The lone end marker lets the lookup loops run over this map without a special case for an empty
// one.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};

bool isCommandSig(UINT sig) {
    return sig == AfxSig_command || sig == AfxSig_commandEx || sig == AfxSig_update || sig == AfxSig_notify ||
           sig == AfxSig_notifyEx;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP map = {nullptr, kNoEntries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Update requests keep their code whole; everything else carries the message in the high word.
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (nCode != CN_UPDATE_COMMAND_UI) {
        // MAKELONG(5, WM_NOTIFY) splits into message WM_NOTIFY and code 5. A plain code such as 5
        // has a zero high word and so counts as WM_COMMAND.
        message = HIWORD(static_cast<DWORD>(nCode));
        code = LOWORD(static_cast<DWORD>(nCode));
        if (message == 0) message = WM_COMMAND;
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry) {
            if (!isCommandSig(entry->nSig) || entry->nMessage != message || entry->nCode != code ||
                nID < entry->nID || nID > entry->nLastID) {
                continue;
            }
            // A query returns before the call is built, so asking whether a handler exists never
            // runs it.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = entry;
                return TRUE;
            }
            AfxMessageCall call;
            call.message = message;
            call.nID = nID;
            call.pExtra = pExtra;
            if (entry->nSig == AfxSig_update) {
                auto* cmdUI = static_cast<CCmdUI*>(pExtra);
                // A handler that asks to go on lets the next target decide.
                cmdUI->m_bContinueRouting = FALSE;
                entry->pfn(this, call);
                // The answer is read before the flag is cleared, so the same CCmdUI starts clean
                // at the next target.
                const BOOL handled = !cmdUI->m_bContinueRouting;
                cmdUI->m_bContinueRouting = FALSE;
                return handled;
            }
            const LRESULT result = entry->pfn(this, call);
            // A zero result from the extended kinds means not handled. The search still ends here,
            // without trying base class entries; routing further is up to the caller.
            if (entry->nSig == AfxSig_commandEx || entry->nSig == AfxSig_notifyEx) return result != 0;
            return TRUE;
        }
    }
    return FALSE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry) {
            if (entry->nSig != AfxSig_message) continue;
            const UINT wanted = entry->pRegistered ? *entry->pRegistered : entry->nMessage;
            // A registered message whose variable is still 0 matches nothing, not even message 0.
            if (wanted == message && wanted != 0) return entry;
        }
    }
    return nullptr;
}

namespace {
// The cursor the first wait cursor replaced, put back by the last one.
thread_local HCURSOR t_cursorBeforeWait = nullptr;
}  // namespace

void CCmdTarget::BeginWaitCursor() {
    // Only the outermost call saves the cursor; a nested one would save the wait cursor itself.
    if (t_waitCursors++ == 0) t_cursorBeforeWait = ::GetCursor();
    ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor() {
    // A surplus call is ignored, so the count never drops below zero.
    if (t_waitCursors == 0) return;
    if (--t_waitCursors == 0) ::SetCursor(t_cursorBeforeWait);
}

void CCmdTarget::RestoreWaitCursor() {
    if (t_waitCursors > 0) ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

int AfxGetWaitCursorCount() { return t_waitCursors; }
