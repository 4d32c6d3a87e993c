/*
 * Holds the picture path, the measuring position and the mark colour of one entry and mirrors them
 * in an ActiveX viewer, a path edit and a colour well. Values set from outside are stored in the
 * members, and LoadPicture then hands them to the viewer. The user's actions go the other way: a
 * handler changes the members and the viewer and reports to the mediator. The viewer may be
 * absent, so its control pointer is tested before it is called.
 */
#include "CTabPicturePageDlg.h"

#include <cfloat>

#include "CMyTabCtrlPageKeys.h"
#include "PropertyMediator.h"
#include "com/ui/InvokeHelper.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "win32/ToolTips.h"

CTabPicturePageDlg::CTabPicturePageDlg() : CDialog(IDD, nullptr) {}

CTabPicturePageDlg::~CTabPicturePageDlg() = default;

BEGIN_MESSAGE_MAP(CTabPicturePageDlg, CDialog)
    ON_BN_CLICKED(kChooseButton, OnClickedChoose)
    ON_BN_CLICKED(kRemoveButton, OnClickedRemove)
    ON_BN_CLICKED(kClearMarkButton, OnClickedClearMark)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTabPicturePageDlg, CDialog)
    ON_EVENT(CTabPicturePageDlg, kViewer, kDispChangeMesPos, OnChangeMesPos, VTS_R4 VTS_R4)
END_EVENTSINK_MAP()

void CTabPicturePageDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kViewer, m_viewer);
}

BOOL CTabPicturePageDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which binds the viewer; the mark colour can be sent to it
    // only after that.
    CDialog::OnInitDialog();
    m_well = std::make_unique<SECWellButton>();
    // The well starts with the colour held, so a SetMarkColor made before the window existed is
    // not lost.
    m_well->Attach(kMarkWell, this, m_markColor);
    SendMarkColor();
    m_toolTip.Create(this, TTS_NOPREFIX);  // the path as it is, "&" included
    if (CWnd* edit = GetDlgItem(kPathEdit)) m_toolTip.AddTool(edit, m_strPath);
    m_toolTip.Activate(TRUE);
    return TRUE;
}

CString CTabPicturePageDlg::GetToolTipText() const {
    CString text;
    if (CWnd* edit = GetDlgItem(kPathEdit)) m_toolTip.GetText(text, edit);
    return text;
}

void CTabPicturePageDlg::ShowPath() {
    // Without a window there are no controls to fill; the path just stays in m_strPath.
    if (m_hWnd == nullptr) return;
    SetDlgItemText(kPathEdit, m_strPath);
    if (CWnd* edit = GetDlgItem(kPathEdit)) m_toolTip.UpdateTipText(m_strPath, edit);
}

// Only stores the values and shows the path; the viewer keeps its picture until LoadPicture is
// called.
void CTabPicturePageDlg::SetPicture(const CString& path, float x, float y) {
    m_strPath = path;
    m_x = x;
    m_y = y;
    ShowPath();
}

void CTabPicturePageDlg::SetMarkColor(COLORREF color) {
    m_markColor = color;
    if (m_well) m_well->SetColor(color);
}

void CTabPicturePageDlg::SendMarkColor() {
    if (m_viewer.GetControlUnknown() == nullptr) return;
    // The argument must match the 32 bits that VTS_UI4 announces, as InvokeHelper reads its
    // variable arguments by that string alone.
    m_viewer.InvokeHelper(kDispSetMarkColor, DISPATCH_METHOD, VT_EMPTY, nullptr,
                          reinterpret_cast<const BYTE*>(VTS_UI4), static_cast<long>(m_markColor));
}

// Ends in one of three states: an empty path clears the viewer and disables the remove button, a
// readable file is shown with its mark, and an unreadable one clears the viewer with a message.
void CTabPicturePageDlg::LoadPicture() {
    CWnd* remove = GetDlgItem(kRemoveButton);
    const bool viewer = m_viewer.GetControlUnknown() != nullptr;
    if (m_strPath.IsEmpty()) {
        if (viewer) m_viewer.InvokeHelper(kDispClearFile, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
        if (remove) remove->EnableWindow(FALSE);
        return;
    }
    CFile file;
    // Opened only to learn whether the file can be read, and closed again before the viewer gets
    // the path. shareDenyNone lets the test succeed while another program that permits sharing has
    // the file open.
    if (file.Open(m_strPath, CFile::modeRead | CFile::shareDenyNone)) {
        file.Close();
        if (viewer) {
            m_viewer.InvokeHelper(kDispSetPath, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                  reinterpret_cast<const BYTE*>(VTS_BSTR), m_strPath.GetString());
            // The position goes as double although the type string says R4: a float passed through
            // variable arguments is promoted to double, and InvokeHelper reads it as such.
            m_viewer.InvokeHelper(kDispSetMesPosition, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                  reinterpret_cast<const BYTE*>(VTS_R4 VTS_R4), static_cast<double>(m_x),
                                  static_cast<double>(m_y));
        }
        SendMarkColor();
        if (remove) remove->EnableWindow(TRUE);
        return;
    }
    // The stored path stays: a picture on a drive that is away now is not forgotten. Only the remove
    // button takes it off the entry.
    if (viewer) m_viewer.InvokeHelper(kDispClearFile, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
    AfxMessageBox(kCannotOpen, MB_OK);
    // Left enabled, so that a path that cannot be opened can still be taken off the entry.
    if (remove) remove->EnableWindow(TRUE);
}

void CTabPicturePageDlg::OnClickedChoose() {
    CString chosen;
    if (m_viewer.GetControlUnknown() != nullptr) {
        try {
            m_viewer.InvokeHelper(kDispOpenFile, DISPATCH_METHOD, VT_BSTR, &chosen, reinterpret_cast<const BYTE*>(VTS_NONE));
        } catch (CException* e) {
            // The viewer refuses a picture it cannot read by failing the call: the entry keeps its picture.
            e->Delete();
            AfxMessageBox(kCannotOpen, MB_OK);
            return;
        }
    }
    // Empty when there is no viewer or it returned no path; the entry then stays as it was. A path
    // can only have come from the viewer, so the calls below need no further test for it.
    if (!chosen.IsEmpty()) {
        m_strPath = chosen;
        if (m_pMediator != nullptr) m_pMediator->SetPicturePath(m_strPath);
        m_viewer.InvokeHelper(kDispClearMark, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
        SendMarkColor();
    }
    if (CWnd* remove = GetDlgItem(kRemoveButton)) remove->EnableWindow(!m_strPath.IsEmpty());
    ShowPath();
}

void CTabPicturePageDlg::OnClickedRemove() {
    if (m_viewer.GetControlUnknown() != nullptr)
        m_viewer.InvokeHelper(kDispClearFile, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
    m_strPath.Empty();
    // The empty path tells the mediator that the entry has no picture now. The position held is
    // not touched here.
    if (m_pMediator != nullptr) m_pMediator->SetPicturePath(m_strPath);
    if (CWnd* remove = GetDlgItem(kRemoveButton)) remove->EnableWindow(FALSE);
    ShowPath();
}

void CTabPicturePageDlg::OnClickedClearMark() {
    if (m_viewer.GetControlUnknown() != nullptr)
        m_viewer.InvokeHelper(kDispClearMark, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
    // FLT_MAX in both coordinates is how this page records that there is no measuring position.
    m_x = FLT_MAX;
    m_y = FLT_MAX;
    if (m_pMediator != nullptr) m_pMediator->SetMeasurePosition(m_x, m_y);
}

LRESULT CTabPicturePageDlg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    // wParam carries the id of the well that sent the message; other senders are ignored.
    if (static_cast<int>(wParam) != kMarkWell) return 0;
    m_markColor = static_cast<COLORREF>(lParam);
    SendMarkColor();
    if (m_pMediator != nullptr) m_pMediator->SetMarkColor(m_markColor);
    return 0;
}

void CTabPicturePageDlg::OnChangeMesPos(float x, float y) {
    m_x = x;
    m_y = y;
    // The viewer only reports the click: the mark moves when it is told the new position.
    if (m_viewer.GetControlUnknown() != nullptr) {
        m_viewer.InvokeHelper(kDispSetMesPosition, DISPATCH_METHOD, VT_EMPTY, nullptr,
                              reinterpret_cast<const BYTE*>(VTS_R4 VTS_R4), static_cast<double>(x), static_cast<double>(y));
    }
    if (m_pMediator != nullptr) m_pMediator->SetMeasurePosition(x, y);
}

BOOL CTabPicturePageDlg::PreTranslateMessage(MSG* pMsg) {
    // Relayed before the key test, so the tooltip also sees the messages that are swallowed below.
    m_toolTip.RelayEvent(pMsg);
    if (TabPageKeys::SwallowsEnterOrEscape(*pMsg, m_hWnd)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
