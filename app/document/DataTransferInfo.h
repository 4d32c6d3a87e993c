#pragma once
// The application's record of a pending copy or move of list entries (drag and drop, cut or copy and
// paste). The list managers of the two documents read and write it while the transfer runs; the
// application empties it afterwards.
//
// Tree ids: -6 the all-targets entry, -5 the all-samples entry, otherwise the position from 1 of a list
// among the list names of the document; -100 while no transfer is recorded.

#include <list>
#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CChildFrame;
class CLumetraDoc;
class ItemComposite;

struct DataTransferInfo {
    static constexpr int kNoId = -100;

    int m_sourceId = kNoId;
    int m_destinationId = kNoId;
    CString m_sourceKey;
    CString m_destinationKey;
    // 1 copy, 0 move.
    BYTE m_copyFlag = 0;
    // The documents and their frames; a null source document means that no transfer is pending.
    CLumetraDoc* m_pSourceDocument = nullptr;
    CLumetraDoc* m_pDestinationDocument = nullptr;
    CChildFrame* m_pSourceFrame = nullptr;
    CChildFrame* m_pDestinationFrame = nullptr;
    // The entries chosen in the source list; owned by the source document.
    std::list<ItemComposite*> m_draggedEntries;
    // Entries made from copies of the dragged entries' records in the source document; the source's list
    // manager destroys them when it discards the copies.
    std::list<ItemComposite*> m_copies;
    // Names of the targets that became samples inside one document.
    std::vector<CString> m_movedNames;
    // Names of the entries inserted into the destination.
    std::vector<CString> m_insertedNames;
};
