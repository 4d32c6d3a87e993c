#pragma once
// CTreeDropTarget: the list panel's tree as the target of a drag of list entries from a grid. What a drop
// would do is judged from the application's transfer record alone (the dragged data is not examined):
// within one document, group to group moves and a list to one of another kind moves, or copies with Ctrl;
// into another document it moves, or copies with Ctrl alone. The roots, the selected item and a source
// document of several measuring points refuse. The drop names the target and completes the transfer.

#include "com/ui/COleDropTarget.h"

class CTreeDropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    // A drag that leaves the tree (or ends elsewhere) takes the highlight of the item it was over along.
    void OnDragLeave(CWnd* pWnd) override;
};
