// Controls hosted in windows: a dialog makes one by class id, drives it by member id, paints it and
// receives its events through its event sink map.

#include <gtest/gtest.h>

#include <cstdlib>

#include "TestControl.h"
#include "com/ui/COleControlSite.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/EventSinkMap.h"
#include "gdi/Pictures.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "ui/ScriptedOperator.h"
#include "win32/MouseKeys.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace control_hosting_test_file {

namespace {

using namespace comuitest;

constexpr UINT kPictureDialog = 700;
constexpr UINT kViewerId = 1103;
// The width is 110 - 10 and the height 90 - 10. The click at (25, 60) and the pixel probes in the
// first test are worked out from these numbers, so a change here has to be carried into them.
constexpr RECT kViewerRect{10, 10, 110, 90};   // 100 x 80 pixels of the dialog's client area

// Any module other than the test program: the dialog's resource module while it runs.
HINSTANCE otherModule() { return moduleOfAddress(reinterpret_cast<const void*>(&AfxOleInit)); }

// QImage returns a QRgb, whose red and blue bytes sit the other way round from COLORREF.
// Rebuilding the value with RGB lets it be compared with the colours handed to the control.
COLORREF pixel(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Makes its control in code while the dialog initialises, not from the dialog description. What
// the event handler saw is kept in public members, so the test can check it after DoModal has
// returned.
class CPictureDlg : public CDialog {
public:
    CPictureDlg() : CDialog(kPictureDialog) {}

    CWnd m_viewer;
    BOOL m_created = FALSE;
    CString m_caption;
    std::vector<std::pair<float, float>> m_positions;
    std::vector<HINSTANCE> m_resourcesInHandler;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_created = m_viewer.CreateControl(CLSID_MarkerCtrl, "viewer", WS_VISIBLE | WS_TABSTOP, kViewerRect, this,
                                           kViewerId);
        // InvokeHelper throws on a CWnd that hosts no control, so the calls below are skipped. The
        // test learns of the failure from m_created.
        if (!m_created) return TRUE;
        // InvokeHelper reads its variable arguments by this list of type bytes, so the list must
        // agree with them in number and type. The compiler does not check that.
        static BYTE colourParams[] = VTS_UI4;
        m_viewer.InvokeHelper(kDispSetMarkColor, DISPATCH_METHOD, VT_EMPTY, nullptr, colourParams, RGB(0, 0, 255));
        m_viewer.SetProperty(DISPID_BACKCOLOR, VT_I4, RGB(255, 255, 0));
        m_viewer.GetProperty(kDispCaption, VT_BSTR, &m_caption);
        return TRUE;
    }
    // Runs while the control is still firing, and calls back into it from there. The test expects
    // a single entry for one double-click, so setting the position must not fire the event again.
    void OnChangeMesPos(float x, float y) {
        m_positions.emplace_back(x, y);
        m_resourcesInHandler.push_back(AfxGetResourceHandle());
        static BYTE positionParams[] = VTS_R4 VTS_R4;
        m_viewer.InvokeHelper(kDispSetMesPosition, DISPATCH_METHOD, VT_EMPTY, nullptr, positionParams, x, y);
    }

    DECLARE_EVENTSINK_MAP()
};

// Joins the control's id and the event's id to the handler. The arguments are converted to the
// types listed in the entry before the call, so the list must match the handler's two floats.
BEGIN_EVENTSINK_MAP(CPictureDlg, CDialog)
    ON_EVENT(CPictureDlg, kViewerId, kEventChangeMesPos, OnChangeMesPos, VTS_R4 VTS_R4)
END_EVENTSINK_MAP()

class ControlHosting : public testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }
    // Puts back the resource module saved when the fixture was built, so a test that changes it
    // does not affect later ones, even when an ASSERT leaves it early.
    void TearDown() override { AfxSetResourceHandle(m_savedResource); }

    HINSTANCE m_savedResource = AfxGetResourceHandle();
    ui::ScriptedOperator m_operator;
    // Built from m_operator and therefore declared after it: members are destroyed in reverse
    // order, so the operator outlives its installation.
    ui::ScopedOperator m_installed{m_operator};
};

// The operator's steps are set up before DoModal, which returns only when the dialog closes, here
// through the click on IDOK. The checks after it use what the steps and the dialog recorded.
TEST_F(ControlHosting, DialogReceivesTheFiredEventAndDrivesTheControlBackByDispid) {
    CMarkerCtrl* control = nullptr;
    QImage picture;
    m_operator.onDialog(kPictureDialog)
        .call("find the control behind the viewer",
              [&](HWND dialog) {
                  // FromHandlePermanent returns only an object already attached to the window and
                  // never makes a temporary one. The cast thus gives the control's own object or
                  // null, and null fails the step.
                  control = dynamic_cast<CMarkerCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kViewerId)));
                  return control != nullptr;
              })
        .call("double-click the viewer a quarter across and three quarters down",
              [](HWND dialog) {
                  // The coordinates are relative to the control's window. 25 / 100 = 0.25 and 60 /
                  // 80 = 0.75 are exact in a float, which is why the checks below can ask for
                  // equality.
                  SendMessage(GetDlgItem(dialog, kViewerId), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(25, 60));
                  return true;
              })
        .call("look at the dialog", [&](HWND dialog) {
            // Has to be taken after the double-click, so that the mark is painted, and before
            // IDOK, which ends the dialog's window.
            picture = gdi::renderWindow(dialog);
            return !picture.isNull();
        })
        .click(IDOK);
    // The control lives in the test program, so the dialog must run with a different module for
    // the handler's record to tell the two apart.
    AfxSetResourceHandle(otherModule());
    CPictureDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    ASSERT_TRUE(dialog.m_created);
    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_EQ(dialog.m_caption, "Marker");
    // 25 of 100 and 60 of 80 pixels.
    ASSERT_EQ(dialog.m_positions.size(), 1u);
    EXPECT_EQ(dialog.m_positions[0], (std::pair<float, float>(0.25f, 0.75f)));
    // The handler runs with the dialog's resource module, not the control's.
    EXPECT_EQ(dialog.m_resourcesInHandler, std::vector<HINSTANCE>{otherModule()});
    // The control object can still be read here although its window is gone, because
    // dialog.m_viewer still holds the control, as the last check of this test shows.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_markX, 0.25f);
    EXPECT_EQ(control->m_markY, 0.75f);
    ASSERT_FALSE(picture.isNull());
    // Without the variable the picture goes to the current directory. It is written for people to
    // look at; the checks below use the image in memory.
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    gdi::savePng(picture, std::string(folder != nullptr ? folder : ".") + "/hosted-control.png");
    // The picture counts from the corner of the dialog's client area, so each probe adds the
    // control's offset of 10. (13, 13) is near the control's corner, well away from the mark at
    // (35, 70).
    EXPECT_EQ(pixel(picture, 10 + 3, 10 + 3), RGB(255, 255, 0));     // the control's back colour
    EXPECT_EQ(pixel(picture, 10 + 25, 10 + 60), RGB(0, 0, 255));     // the mark where the person clicked
    EXPECT_NE(pixel(picture, 5, 5), RGB(255, 255, 0));                // the dialog around it
    // The dialog's window took the control's window with it.
    EXPECT_EQ(dialog.m_viewer.m_hWnd, nullptr);
    EXPECT_NE(dialog.m_viewer.GetControlUnknown(), nullptr);
}

constexpr UINT kGraphDialog = 701;
constexpr UINT kGraphId = 4036;

// A dialog whose description names the control by class id; it binds it with DDX_Control.
class CGraphDlg : public CDialog {
public:
    CGraphDlg() : CDialog(kGraphDialog) {}

    CWnd m_graph;
    std::vector<std::pair<float, float>> m_positions;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kGraphId, m_graph); }
    BOOL OnInitDialog() override {
        // The base class runs DoDataExchange, which binds m_graph to the control. SetProperty
        // before this call would find no control.
        CDialog::OnInitDialog();
        m_graph.SetProperty(DISPID_BACKCOLOR, VT_I4, RGB(0, 255, 255));
        return TRUE;
    }
    void OnChangeMesPos(float x, float y) { m_positions.emplace_back(x, y); }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CGraphDlg, CDialog)
    ON_EVENT(CGraphDlg, kGraphId, kEventChangeMesPos, OnChangeMesPos, VTS_R4 VTS_R4)
END_EVENTSINK_MAP()

TEST_F(ControlHosting, ADialogDescriptionNamesTheControlByClassId) {
    // A dialog can make the controls its description names only once container support is on, so
    // this has to come before DoModal.
    ASSERT_TRUE(AfxEnableControlContainer());
    QImage picture;
    // Measured by the first step in the dialog's client coordinates and used again for the pixel
    // probes after DoModal. A description is laid out in dialog units, which depend on the font,
    // so the pixels are not known beforehand.
    RECT host{};
    m_operator.onDialog(kGraphDialog)
        .call("double-click the graph in its middle",
              [&](HWND dialog) {
                  const HWND hostWindow = GetDlgItem(dialog, kGraphId);
                  GetWindowRect(hostWindow, &host);
                  // A RECT is laid out as two POINTs, left/top and right/bottom, so each corner
                  // can be converted in place.
                  ScreenToClient(dialog, reinterpret_cast<POINT*>(&host.left));
                  ScreenToClient(dialog, reinterpret_cast<POINT*>(&host.right));
                  // The id belongs to a host window here, and the control's window is its child.
                  // After CreateControl, by contrast, GetDlgItem gives the control's own window.
                  const HWND control = GetWindow(hostWindow, GW_CHILD);
                  SendMessage(control, WM_LBUTTONDBLCLK, MK_LBUTTON,
                              MAKELPARAM((host.right - host.left) / 2, (host.bottom - host.top) / 2));
                  return control != nullptr;
              })
        .call("look at the dialog", [&](HWND dialog) {
            picture = gdi::renderWindow(dialog);
            return !picture.isNull();
        })
        .click(IDOK);
    CGraphDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(m_operator.problems().empty());
    ASSERT_EQ(dialog.m_positions.size(), 1u);
    // Halving in integers can lose half a pixel: a width of 101 gives 50, and 50 / 101 is about
    // 0.495. The tolerances cover this down to a width of about 50 and a height of about 25
    // pixels.
    EXPECT_NEAR(dialog.m_positions[0].first, 0.5f, 0.01f);
    EXPECT_NEAR(dialog.m_positions[0].second, 0.5f, 0.02f);
    ASSERT_FALSE(picture.isNull());
    // Two probes inside opposite corners show that the control fills its host window, and the
    // third, just past the lower right corner, that it does not reach beyond it.
    EXPECT_EQ(pixel(picture, host.left + 2, host.top + 2), RGB(0, 255, 255));
    EXPECT_EQ(pixel(picture, host.right - 2, host.bottom - 2), RGB(0, 255, 255));
    EXPECT_NE(pixel(picture, host.right + 2, host.bottom + 2), RGB(0, 255, 255));
}

// A plain top-level window hosting the control, for calls outside a dialog.
class HostWindow {
public:
    HostWindow() { m_parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr); }
    // The control goes before the window that contains it. This also runs for the cases where no
    // control was made, so DestroyWindow has to cope with an empty m_control.
    ~HostWindow() {
        m_control.DestroyWindow();
        m_parent.DestroyWindow();
    }
    CWnd m_parent;
    CWnd m_control;
};

TEST_F(ControlHosting, ControlsAreMadeOnlyFromClassesTheProgramRegistered) {
    struct Case {
        const char* name;
        const char* cls;   // ProgID or class id text; null: the class id itself
        bool made;
    };
    const Case cases[] = {
        {"by class id", nullptr, true},
        {"by ProgID", kMarkerProgId, true},
        {"by class id text", "{3C2B1A09-8E7F-4D6C-B5A4-93827160F5E3}", true},
        {"an unknown ProgID", "COMUITEST.NoSuchCtrl.1", false},
        {"an unknown class id", "{3C2B1A09-8E7F-4D6C-B5A4-000000000000}", false},
    };
    // A new host for each case keeps id 5 unique and stops one case's control from being found by
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostWindow host;
        const BOOL made = c.cls == nullptr
                              ? host.m_control.CreateControl(CLSID_MarkerCtrl, "", WS_VISIBLE, kViewerRect, &host.m_parent, 5)
                              : host.m_control.CreateControl(c.cls, "", WS_VISIBLE, kViewerRect, &host.m_parent, 5);
        EXPECT_EQ(made != FALSE, c.made);
        // The return value, the window and the control object must agree: a refused class leaves
        // neither window nor object behind.
        EXPECT_EQ(host.m_control.m_hWnd != nullptr, c.made);
        EXPECT_EQ(host.m_control.GetControlUnknown() != nullptr, c.made);
        if (c.made) {
            EXPECT_EQ(GetDlgItem(host.m_parent.m_hWnd, 5), host.m_control.m_hWnd);
            RECT placed{};
            // These are screen coordinates, which depend on where the parent stands, so only the
            // size is compared.
            GetWindowRect(host.m_control.m_hWnd, &placed);
            EXPECT_EQ(placed.right - placed.left, 100);
            EXPECT_EQ(placed.bottom - placed.top, 80);
        }
    }
}

TEST_F(ControlHosting, InvokeHelperConvertsResultsAndThrowsTheControlsFailures) {
    HostWindow host;
    ASSERT_TRUE(host.m_control.CreateControl(CLSID_MarkerCtrl, "", WS_VISIBLE, kViewerRect, &host.m_parent, 5));

    CString caption;
    // The VT_ type says what the untyped result pointer points to: a CString for VT_BSTR, a LONG
    // for VT_I4. The two have to be kept in step by hand.
    host.m_control.InvokeHelper(kDispGetCaption, DISPATCH_METHOD, VT_BSTR, &caption, nullptr);
    EXPECT_EQ(caption, "Marker");
    LONG backColour = 0;
    // The three colour bytes differ, so a swap on the way in or out would show.
    host.m_control.SetProperty(DISPID_BACKCOLOR, VT_I4, 0x123456);
    host.m_control.GetProperty(DISPID_BACKCOLOR, VT_I4, &backColour);
    EXPECT_EQ(backColour, 0x123456);

    struct Case {
        const char* name;
        DISPID dispid;
        VARTYPE vtRet;
        HRESULT scode;           // COleException, or 0 for a COleDispatchException
        const char* description;
    };
    const Case cases[] = {
        {"an unknown member", 999, VT_EMPTY, DISP_E_MEMBERNOTFOUND, nullptr},
        {"a text that is no number", kDispGetCaption, VT_I4, DISP_E_TYPEMISMATCH, nullptr},
        {"a member that raises", kDispFail, VT_EMPTY, 0, "The marker cannot do that."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LONG result = 0;
        try {
            host.m_control.InvokeHelper(c.dispid, DISPATCH_METHOD, c.vtRet, &result, nullptr);
            ADD_FAILURE() << "no exception";
        } catch (COleDispatchException* e) {
            // An scode of 0 marks the case that expects the member's own exception. A dispatch
            // exception in another case fails here, and a COleException in that case fails in the
            // handler below.
            EXPECT_EQ(c.scode, 0);
            EXPECT_EQ(e->m_strDescription, c.description);
            EXPECT_EQ(e->m_wCode, 1001);
            // MFC exceptions are thrown as pointers, and the handler that ends one frees it with
            // Delete.
            e->Delete();
        } catch (COleException* e) {
            EXPECT_EQ(e->m_sc, c.scode);
            e->Delete();
        }
    }

    CWnd notHosting;
    try {
        notHosting.InvokeHelper(kDispGetCaption, DISPATCH_METHOD, VT_BSTR, &caption, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, CO_E_OBJNOTCONNECTED);
        e->Delete();
    }
}

// A container that handles one event in its base class and one in itself, one of them by raising.
class CBaseContainer : public CCmdTarget {
public:
    void OnBaseEvent(short code) { m_calls.push_back("base " + std::to_string(code)); }
    std::vector<std::string> m_calls;
    DECLARE_EVENTSINK_MAP()
};
// The derived map below names this class as its base, so an event with no entry there, such as
// event 2 of control 7, is looked up here.
BEGIN_EVENTSINK_MAP(CBaseContainer, CCmdTarget)
    ON_EVENT(CBaseContainer, 7, 2, OnBaseEvent, VTS_I2)
END_EVENTSINK_MAP()

class CContainer : public CBaseContainer {
public:
    // std::to_string writes six decimals, so 0.5 is noted as 0.500000, the text the table expects.
    void OnPosition(float x, BSTR where) { m_calls.push_back("position " + std::to_string(x) + " " + com::utf8FromBstr(where)); }
    void OnRaise() { AfxThrowUserException(); }
    DECLARE_EVENTSINK_MAP()
};
BEGIN_EVENTSINK_MAP(CContainer, CBaseContainer)
    ON_EVENT(CContainer, 7, 1, OnPosition, VTS_R4 VTS_BSTR)
    ON_EVENT(CContainer, 8, 1, OnRaise, VTS_NONE)
END_EVENTSINK_MAP()

TEST(EventSinkMap, HandsEventsToTheHandlerOfTheControlAndEvent) {
    struct Case {
        const char* name;
        UINT control;
        DISPID event;
        std::vector<VARIANT> argsInOrder;
        HRESULT result;
        const char* call;   // what the container noted; null: nothing
    };
    const Case cases[] = {
        {"coerced arguments", 7, 1, {com::makeVariantR8(0.5), com::makeVariantUtf8("left")}, S_OK, "position 0.500000 left"},
        {"a handler of the base class", 7, 2, {com::makeVariantI4(3)}, S_OK, "base 3"},
        {"another control's event", 9, 1, {}, DISP_E_MEMBERNOTFOUND, nullptr},
        {"too few arguments", 7, 1, {com::makeVariantR8(0.5)}, DISP_E_BADPARAMCOUNT, nullptr},
        {"an argument that does not convert", 7, 2, {com::makeVariantUtf8("three")}, DISP_E_TYPEMISMATCH, nullptr},
        {"a handler that raises", 8, 1, {}, DISP_E_EXCEPTION, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CContainer container;
        // DISPPARAMS holds the arguments last first, so 0.5, "left" from the table goes in as
        // "left", 0.5.
        std::vector<VARIANT> args(c.argsInOrder.rbegin(), c.argsInOrder.rend());
        DISPPARAMS params;
        params.rgvarg = args.data();
        params.cArgs = static_cast<UINT>(args.size());
        EXPECT_EQ(AfxDispatchControlEvent(&container, c.control, c.event, &params), c.result);
        // An empty list shows that a refused event did not reach a noting handler with partial or
        // unconverted arguments.
        EXPECT_EQ(container.m_calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        // Copying a VARIANT copies only the pointer to its string, so the table and args share one
        // BSTR. It is freed once, here, and the table's entry must not be used afterwards.
        for (VARIANT& v : args) VariantClear(&v);
    }
}

}  // namespace

}  // namespace control_hosting_test_file
