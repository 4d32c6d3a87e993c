#pragma once
// The picture page of the data property dialog: a picture of the measured object in the Imagora viewer,
// the measuring position marked on it and the colour of that mark.

#include <memory>

#include "CHalvikpicviewctrl1.h"
#include "com/ui/EventSinkMap.h"
#include "grid/SECWellButton.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CToolTipCtrl.h"

class PropertyMediator;

class CTabPicturePageDlg : public CDialog {
public:
    static constexpr UINT IDD = 5101;
    static constexpr int kViewer = 1103;
    static constexpr int kPathEdit = 1164;
    static constexpr int kChooseButton = 1165;
    static constexpr int kRemoveButton = 1604;
    static constexpr int kClearMarkButton = 1167;
    static constexpr int kMarkWell = 1169;
    static constexpr UINT kCannotOpen = 11204;
    // The viewer's dispatch ids.
    static constexpr DISPID kDispSetPath = 5;
    static constexpr DISPID kDispSetMesPosition = 6;
    static constexpr DISPID kDispClearMark = 8;
    static constexpr DISPID kDispOpenFile = 9;
    static constexpr DISPID kDispClearFile = 10;
    static constexpr DISPID kDispChangeMesPos = 13;
    static constexpr DISPID kDispSetMarkColor = 14;

    CTabPicturePageDlg();
    ~CTabPicturePageDlg() override;

    void SetMediator(PropertyMediator* mediator) { m_pMediator = mediator; }
    void SetPicture(const CString& path, float x, float y);
    void SetMarkColor(COLORREF color);
    const CString& GetPath() const { return m_strPath; }
    // Shows the picture of the path, or none; a picture that cannot be opened is reported.
    void LoadPicture();
    CString GetToolTipText() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClickedChoose();
    void OnClickedRemove();
    void OnClickedClearMark();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);
    void OnChangeMesPos(float x, float y);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void SendMarkColor();
    void ShowPath();

    PropertyMediator* m_pMediator = nullptr;
    CString m_strPath;
    COLORREF m_markColor = 0;
    float m_x = 0.0F;
    float m_y = 0.0F;
    CHalvikpicviewctrl1 m_viewer;
    std::unique_ptr<SECWellButton> m_well;
    CToolTipCtrl m_toolTip;
};
