// While the program calls into a control, the control's library is the resource module and names the
// message boxes; the caller's state is back afterwards.

#include <gtest/gtest.h>

#include "TestControl.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace control_module_test_file {

namespace {

using namespace comuitest;

TEST(ControlModule, CallsIntoAControlRunInItsLibraryAndCaptionItsBoxes) {
    AfxClearMessageBoxRecords();
    const HINSTANCE saved = AfxGetResourceHandle();
    // The caller works with another library's resources, as the application does with its resource library.
    const HINSTANCE caller = moduleOfAddress(reinterpret_cast<const void*>(&AfxOleInit));
    ASSERT_NE(caller, thisModule());
    AfxSetResourceHandle(caller);

    com::ComPtr<IUnknown> made;
    ASSERT_EQ(CoCreateInstance(CLSID_MarkerCtrl, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, made.putVoid()), S_OK);
    EXPECT_EQ(theMarkerModule.m_starts, 1);   // once, however many controls follow
    EXPECT_EQ(theMarkerModule.m_resourceAtStart, thisModule());
    EXPECT_EQ(AfxGetResourceHandle(), caller);

    auto* control = new CMarkerCtrl;
    ASSERT_EQ(com::invokeById(control->GetIDispatch(FALSE), kDispReport, DISPATCH_METHOD, nullptr, 0, nullptr), S_OK);
    AfxMessageBox("The caller's own box");

    EXPECT_EQ(control->m_resourceSeen, thisModule());
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Marker report");
    EXPECT_EQ(boxes[0].caption, kMarkerModuleName);
    EXPECT_NE(boxes[1].caption, kMarkerModuleName);
    control->ExternalRelease();
    AfxSetResourceHandle(saved);
}

}  // namespace

}  // namespace control_module_test_file
