// Print and print preview, sent to the main frame, reach the active layout view.

#include "DocumentTestSupport.h"
#include "gdi/CPrintInfo.h"

namespace {

using document_test::DocumentTest;

// Counts the print jobs it is asked to prepare and prepares none.
class CPrintProbeView : public CLumetraView {
    DECLARE_DYNCREATE(CPrintProbeView)
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        (pInfo->m_bPreview ? previews : prints)++;
        return FALSE;
    }
    static inline int prints = 0;
    static inline int previews = 0;
};
IMPLEMENT_DYNCREATE(CPrintProbeView, CLumetraView)

TEST_F(DocumentTest, PrintCommandsReachTheActiveLayoutView) {
    // Without a document window there is no view to print.
    main->SendMessage(WM_COMMAND, 57607, 0);
    auto* probe = new CMultiDocTemplate(document_test::kDocumentTemplate, RUNTIME_CLASS(CLumetraDoc),
                                        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CPrintProbeView));
    app->AddDocTemplate(probe);
    ASSERT_NE(probe->OpenDocumentFile(nullptr), nullptr);
    CPrintProbeView::prints = 0;
    CPrintProbeView::previews = 0;
    main->SendMessage(WM_COMMAND, 57607, 0);
    main->SendMessage(WM_COMMAND, 57609, 0);
    EXPECT_EQ(CPrintProbeView::prints, 1);
    EXPECT_EQ(CPrintProbeView::previews, 1);
}

}  // namespace
