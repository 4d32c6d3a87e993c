// Drag and drop of data entries: the application records the transfer and calls these on the source
// and the destination document in turn.

#include "CLumetraDoc.h"

#include "DataTransferInfo.h"
#include "DocumentStrings.h"
#include "ItemComposite.h"
#include "ModelStrings.h"
#include "mfc/AfxMessageBox.h"

bool CLumetraDoc::CopyDraggedData(DataTransferInfo& transfer) {
    return m_listManager.CopyDraggedData(transfer, &m_settings);
}

// Takes the dragged entries into this document if bank, measurement type and multi-point state
// allow it; a false result means nothing was inserted by this call.
bool CLumetraDoc::DropData(DataTransferInfo& transfer) {
    // The next line reads the first entry, so an empty transfer has to end here.
    if (transfer.m_draggedEntries.empty()) return false;
    if (!m_bank.SetBank(transfer.m_draggedEntries.front()->GetChildCount())) return false;
    // Without a source document the type is this document's own, so the comparison below cannot
    // fail.
    const int sourceType =
        transfer.m_pSourceDocument != nullptr ? transfer.m_pSourceDocument->GetMeasurementType() : GetMeasurementType();
    // A document of type 0 takes over the source's type: 0 with a source of 2 becomes 2 and
    // passes, while 1 with a source of 2 is refused.
    if (GetMeasurementType() == 0) m_bank.SetMeasurementType(sourceType);
    if (sourceType != GetMeasurementType()) {
        AfxMessageBox(ModelStrings::kMeasurementTypeConflict, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (m_multiPoint >= 2) {
        AfxMessageBox(DocumentStrings::kDropOnMultiPoint, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return m_listManager.InsertDroppedData(transfer, &m_settings);
}

void CLumetraDoc::DiscardDragCopies(DataTransferInfo& transfer) { m_listManager.DiscardDragCopies(transfer); }

void CLumetraDoc::DeleteDraggedEntries(DataTransferInfo& transfer) {
    m_listManager.DeleteEntries(transfer.m_draggedEntries, transfer.m_sourceKey);
}

bool CLumetraDoc::MoveDroppedData(DataTransferInfo& transfer) {
    return m_listManager.MoveDroppedData(transfer, &m_settings);
}
