#pragma once
// What a new document starts from: one of the four light-source templates with a number of measuring
// points, or the reflectance template; and whether the dialog shows at start-up. The chosen template's
// picture is read from the template file itself into the application's preview holder and painted in the
// owner-drawn control 1703. File New and the template option page only set a type and ask for its path.

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CFile;

class CSelectDocumentDlg : public CDialog {
public:
    static constexpr UINT IDD = 1710;
    static constexpr int kPreview = 1703;
    static constexpr int kTemplatesRadio = 1711;
    static constexpr int kReflectanceRadio = 1712;
    static constexpr int kNormalRadio = 1713;
    static constexpr int kContrastRadio = 1714;
    static constexpr int kRgbRadio = 1715;
    static constexpr int kRgbContRadio = 1716;
    static constexpr int kPointCombo = 1717;
    static constexpr int kWelcomeCheck = 1718;
    // Drawn when the template has no picture.
    static constexpr UINT kNoPreviewText = 11202;

    explicit CSelectDocumentDlg(CWnd* pParent = nullptr);

    // 3 reflectance, 4 contrast, 5 RGB, 6 RGB with contrast, anything else normal; the template path
    // becomes that choice's template file.
    void SetDocumentType(int type);
    int GetDocumentType() const;
    CString GetTemplatePath() const { return m_strTemplatePath; }
    // 5, 9, 13 and 25 points select their entry; any other count one point.
    void SetMultiPoint(int count);
    // After OK: 1, 5, 9, 13 or 25.
    int GetMultiPoint() const { return m_nPoint; }
    void SetWelcomeStartFlag(int flag) { m_nWelcome = flag; }
    int GetWelcomeStartFlag() const { return m_nWelcome; }

    // The template file of the current choice: the profile's value, else the file under "Template" in the
    // program's folder.
    CString LookUpTemplatePath() const;
    // Reads the picture that follows the marker 55 66 77 88 of the file into the application's holder.
    // True for an empty path and for a file without the marker, which leave no picture; false when the
    // file cannot be opened or read ("Read error 1" is shown for a read failure).
    bool LoadTemplatePreview(const CString& path);
    bool IsPreviewLoaded() const { return m_bPreviewLoaded; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillPointList();
    void OnClickedTemplates();
    void OnClickedTemplateKind();
    void OnClickedReflectance();
    void OnClickedOk();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // Looks up the current choice's template and loads its picture; the path is taken when it loads.
    void ChooseTemplate();
    // Scans the open file for the marker and reads the picture after it; false on a read failure.
    static bool ReadPreviewAfterMarker(CFile& file);
    void DrawNoPreview(LPDRAWITEMSTRUCT lpDrawItemStruct) const;

    bool m_bInitialized = false;
    bool m_bPreviewLoaded = false;
    // The index into the point list before OK, the chosen number of points after it.
    int m_nPoint = 0;
    CString m_strTemplatePath;
    int m_nDocumentKind = 0;
    int m_nTemplateKind = 0;
    int m_nWelcome = 0;
    CComboBox m_pointCombo;
};
