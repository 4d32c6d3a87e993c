#pragma once
// The option sheet's file page: the folders for saving and for templates, and the auto save with its
// period of 1 to 120 minutes, which the main frame's timer takes over when the sheet applies.

#include "COptionPageToolTips.h"
#include "CNumCharEdit.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CString.h"

class COptionFilePage : public CPropertyPage {
public:
    enum { IDD = 5301 };
    static constexpr int kSaveFolderEdit = 5302;
    static constexpr int kTemplateFolderEdit = 5303;
    static constexpr int kSaveFolderBrowse = 5304;
    static constexpr int kTemplateFolderBrowse = 5305;
    static constexpr int kAutoSaveCheck = 5308;
    static constexpr int kMinutesLabel = 5309;
    static constexpr int kMinutesSpin = 5310;
    static constexpr int kMinutesEdit = 5311;
    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 120;
    // The folder browser's title.
    static constexpr UINT kBrowseTitle = 11780;

    COptionFilePage();

    void SetSaveFolder(const CString& folder) { m_strSaveFolder = folder; }
    void SetTemplateFolder(const CString& folder) { m_strTemplateFolder = folder; }
    void SetAutoSave(int autoSave) { m_nAutoSave = autoSave; }
    void SetAutoSaveMinutes(int minutes) { m_dAutoSaveMinutes = minutes; }
    CString GetSaveFolder() const { return m_strSaveFolder; }
    CString GetTemplateFolder() const { return m_strTemplateFolder; }

    // The folder above the running program's folder, with its separator: the program file's name and last
    // folder cut off at the last two separators.
    CString GetAppParentFolderPath() const;

    const COptionPageToolTips& GetToolTips() const { return m_toolTips; }

    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickedAutoSave();
    void OnChangeMinutes();
    void OnClickedBrowseSave();
    void OnClickedBrowseTemplate();

    DECLARE_MESSAGE_MAP()

private:
    void EnableMinutes(bool enable);
    // The shell's folder browser, starting at the folder; on OK the folder becomes the chosen one followed
    // by its separator.
    void BrowseFolder(CString& folder, int editId);

    CString m_strSaveFolder;
    CString m_strTemplateFolder;
    int m_nAutoSave = 0;
    double m_dAutoSaveMinutes = 1.0;
    CNumCharEdit m_minutesEdit;
    COptionPageToolTips m_toolTips;
};
