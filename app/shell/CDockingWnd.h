#pragma once
// The instrument status window beside the documents: one tree of five groups (connection, settings,
// communication, measurement, instrument properties), rewritten line by line from what the instrument
// control reports. The main frame owns it and forwards every status call to it.
//
// The Devolux operations read the instrument's name, state list and properties and hand them to the
// line operations below them, which tests can also call with lists of their own. State list entries are
// counted from 1: 1 black calibration, 2 white calibration, 4 the state message, 5 the error code and
// message, 6 the connection kind, 7 to 11 port, baud rate, data bits, stop bits and parity.

#include <array>
#include <memory>
#include <vector>

#include "ItemMap.h"
#include "PropertyMap.h"
#include "gdi/CImageList.h"
#include "grid/SECControlBar.h"
#include "grid/SECTabWnd.h"
#include "mfc/CTreeCtrl.h"

class Devolux;

class CDockingWnd : public SECControlBar {
    DECLARE_DYNAMIC(CDockingWnd)
public:
    static constexpr UINT kTreeId = 101;
    static constexpr UINT kImageBitmap = 10830;
    static constexpr UINT kTabCaption = 12150;
    static constexpr UINT kTabIcon = 128;
    enum Group { kConnection = 0, kSettings = 1, kCommunication = 2, kMeasurement = 3, kProperties = 4, kGroupCount = 5 };
    // Lines of the settings group.
    enum SettingsLine { kAverageLine = 1, kIntervalLine = 2, kCountLine = 3, kRemoteLine = 4 };
    static constexpr int kPortLines = 5;
    static constexpr int kPropertyLines = 13;

    CDockingWnd();
    ~CDockingWnd() override;

    // ---- What the main frame forwards ----
    void RefreshAll(Devolux* control, const CString& text, bool demo, bool lost, bool connectionOnly);
    void RefreshStates(Devolux* control, const CString& text, bool demo, bool connectionOnly);
    void RefreshProperties(Devolux* control);
    void ShowRemoteState(Devolux* control, bool active, int command);
    void ShowCountItem(bool on, const int* count);
    void ShowAverageItem(int count);
    void ShowIntervalItem(bool on, int times, int hours, int minutes, int seconds);
    void SetColor(const COLORREF* color);
    COLORREF GetColor() const { return m_background; }

    void ShowConnectionState(Devolux* control, const CString& text, bool connectionOnly);
    void ShowInstrumentState(Devolux* control, bool demo);
    void ShowMeasurementState(Devolux* control, bool busy, const CString& text, bool lost);
    void ShowInstrumentProperties(Devolux* control);

    // ---- The lines, from the instrument's name, state list and properties ----
    void ShowConnectionLines(const CString& name, const std::vector<ItemMap>& states, const CString& text,
                             bool connectionOnly);
    void ShowPortLines(bool demo, const std::vector<ItemMap>& states);
    void ShowMeasurementLines(const CString& name, const std::vector<ItemMap>& states, bool busy, const CString& text,
                              bool lost);
    void ShowPropertyLines(const std::vector<PropertyMap>& properties);
    // available: the instrument offers remote measurement.
    void ShowRemoteLine(const CString& name, bool available, bool active, int command);

    // ---- Reading the tree ----
    CTreeCtrl& GetTree() { return m_tree; }
    SECTabWnd& GetTabWindow() { return m_tabs; }
    // Line 0 is the group's root, lines 1, 2, ... its children; in the communication group the sub-lines
    // of its one line are lines 2 to 6. Null when there is no such line.
    HTREEITEM GetLine(int group, int line) const;
    CString GetLineText(int group, int line) const;
    // -1 when there is no such line.
    int GetLineImage(int group, int line) const;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    // The frame's accelerators work while the window has the focus.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DECLARE_MESSAGE_MAP()

private:
    void BuildGroups();
    HTREEITEM AddLine(HTREEITEM parent, const CString& text, int image);
    void SetLine(HTREEITEM item, const CString& text, int image);
    void AddPortLines(HTREEITEM line);
    void Repaint();

    SECTabWnd m_tabs;
    CTreeCtrl m_tree;
    CImageList m_images;
    COLORREF m_background = RGB(255, 255, 255);
    std::array<HTREEITEM, kGroupCount> m_roots{};
};
