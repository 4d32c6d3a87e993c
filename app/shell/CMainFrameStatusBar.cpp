// The status-bar panes that follow the application's settings and the instrument.

#include <vector>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "PropertyMap.h"
#include "ShellStrings.h"
#include "ProfileEntries.h"

namespace {

constexpr int kFootLambert = 1;
constexpr int kInstrumentNameProperty = 2000;
constexpr UINT kStateText = 12337;
constexpr UINT kInstrumentModeText = 12338;
constexpr UINT kDemoModeText = 12339;
constexpr UINT kConnectionIndicator = 12332;
// A COLORREF is laid out as 0x00BBGGRR: this one is red 0x78, green 0xF0, blue 0x78, and the next
// has the same green and blue with no red.
constexpr COLORREF kConnectedColor = 0x78F078;
constexpr COLORREF kNotConnectedColor = 0x78F000;

}  // namespace

// Each pane is worked out afresh from the application's present state, so it can be called again
// after any change. Without an application object the panes show cd/m^2, the instrument mode text
// and not connected.
void CMainFrame::RefreshStatusBar() {
    CLumetraApp* app = GetLumetraApp();
    const bool footLambert = app != nullptr && app->GetProfileInt(CLumetraApp::kSection, kBrightnessUnit, 0) == kFootLambert;
    SetPaneText(kPaneLuminanceUnit, footLambert ? "ft-L" : "cd/m^2");

    CString mode;
    // A failed load ends the refresh here, leaving the connection, instrument and state panes as
    // they were.
    if (!mode.LoadString(app != nullptr && app->m_bDemoMode ? kDemoModeText : kInstrumentModeText)) return;
    SetPaneText(kPaneDemo, mode);

    // Set before the window test, so the flag is right even while there is no status bar.
    m_connectedPane = app != nullptr && app->m_bConnected;
    if (m_wndStatusBar.m_hWnd != nullptr) {
        SECPaneInfoEx connection;
        const int index = m_wndStatusBar.CommandToIndex(kConnectionIndicator);
        m_wndStatusBar.GetPaneInfoEx(index, connection);
        // The pane's present values are read first, then the mask limits the change to colour and
        // bitmap. The bar gets plain pointers; the frame's members keep ownership of the bitmaps.
        connection.mask = SBP_BKCOLOR | SBP_BITMAP;
        connection.bkColor = m_connectedPane ? kConnectedColor : kNotConnectedColor;
        connection.pBitmap = m_connectedPane ? m_pConnectedBitmap.get() : m_pNotConnectedBitmap.get();
        m_wndStatusBar.SetPaneInfoEx(index, connection);
    }

    CString name;
    // The default text stays when there is no instrument or it reports no name property; the first
    // match wins.
    name.LoadString(ShellStrings::kDefaultText);
    if (app != nullptr && app->m_pDevolux != nullptr) {
        std::vector<PropertyMap> properties;
        app->m_pDevolux->getInstrumentProperty(properties);
        for (const PropertyMap& property : properties) {
            if (property.id == kInstrumentNameProperty) {
                name = property.text;
                break;
            }
        }
    }
    SetPaneText(kPaneInstrument, name);

    CString state;
    state.LoadString(kStateText);
    SetPaneText(kPaneStatus, state);
}
