#include "DocumentPanelFrame.h"

#include "mfc/CDocument.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"

DocumentPanelFrame* DocumentPanelFrameOf(CDocument* document) {
    if (document == nullptr) return nullptr;
    for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;) {
        if (auto* frame = dynamic_cast<DocumentPanelFrame*>(document->GetNextView(pos)->GetParentFrame())) return frame;
    }
    return nullptr;
}
