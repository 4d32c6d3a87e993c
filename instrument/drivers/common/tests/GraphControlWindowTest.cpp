// The spectral graph's window while the control class is not registered in the process: no window, no
// control site, and the parent keeps no child of that id.

#include <gtest/gtest.h>

#include <memory>

#include "CDZovSpectralGraph.h"
#include "com/ClassRegistry.h"

namespace {

TEST(GraphControlWindow, CreateFailsCleanlyWithoutTheControlClass) {
    IUnknown* unknown = nullptr;
    ASSERT_TRUE(FAILED(CoCreateInstance(CDZovSpectralGraph::kClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                        reinterpret_cast<void**>(&unknown))))
        << "the class must not be registered in this test program";
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "dialog", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));

    // The window class is made as the dialogs make it, by its run-time class.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CDZovSpectralGraph)->CreateObject());
    auto* graph = dynamic_cast<CDZovSpectralGraph*>(made.get());
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->Create(nullptr, "Spectrum", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 160), &parent, 1200));
    EXPECT_EQ(graph->m_hWnd, nullptr);
    EXPECT_EQ(graph->GetControlUnknown(), nullptr);
    EXPECT_EQ(parent.GetDlgItem(1200), nullptr);
    EXPECT_FALSE(graph->Create(nullptr, "Spectrum", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1200)) << "no parent";
    parent.DestroyWindow();
}

}  // namespace
