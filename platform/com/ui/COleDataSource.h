#pragma once
// COleDataSource: data offered to the clipboard or to a drag, as global blocks by format. SetClipboard
// puts the blocks on the clipboard (which then owns them) and deletes the data source, as the clipboard
// owns it from then on: make it with new.

#include <memory>

#include "com/ui/OleDataStore.h"
#include "mfc/CCmdTarget.h"
#include "win32/DropEffects.h"

struct FORMATETC;

class COleDataSource : public CCmdTarget {
public:
    COleDataSource();
    ~COleDataSource() override;

    // The data source owns the block from now on.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC* lpFormatEtc = nullptr);
    void Empty();
    // FALSE (and the data source stays the caller's) when the clipboard cannot be opened.
    BOOL SetClipboard();
    // A drag of the data by the person's mouse, from a press of the left button still held (the window that
    // took the press keeps the capture): until the button is let go, the drop target of the window under the
    // pointer (com/ui/OleDragSession.h) answers what a drop there would do, and a refusal shows the no-drop
    // cursor; letting go drops there, with the capture released first. Escape, or the capture going to
    // another window, ends the drag without a drop. The effect of the drop; DROPEFFECT_NONE when nothing
    // was dropped (a drop target may do the work itself and say so, as the list panel's tree does).
    DROPEFFECT DoDragDrop(DROPEFFECT dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);

    // The blocks, shared with the data objects of a drag of this data (com/ui/OleDragSession.h).
    std::shared_ptr<com::detail::OleDataStore> GetStore() const { return m_store; }

private:
    std::shared_ptr<com::detail::OleDataStore> m_store;
};
