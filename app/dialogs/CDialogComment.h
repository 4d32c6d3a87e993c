#pragma once
// The name and comment of a data entry. For new data (command 10305 a target, 10306 a sample) it also
// shows the document's automatic naming of targets and samples, so that the person can switch it, change
// the templates and the next numbers on the spot; the caller reads them back after OK. For renaming (no
// command) only the name and the comment are in use.

#include "CNamingDialog.h"
#include "mfc/CString.h"

class CDialogComment : public CNamingDialog {
public:
    explicit CDialogComment(CWnd* pParent = nullptr);

    void SetCommandId(int id) { m_nCommandId = id; }
    void SetTargetAutoName(int on) { m_nTargetAutoName = on; }
    void SetSampleAutoName(int on) { m_nSampleAutoName = on; }
    int GetTargetAutoName() const { return m_nTargetAutoName; }
    int GetSampleAutoName() const { return m_nSampleAutoName; }

    CString m_strName;
    CString m_strComment;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnClickedTargetAutoName();
    void OnClickedSampleAutoName();
    void OnChangeName();

    DECLARE_MESSAGE_MAP()

private:
    void FillTemplateCombo(NamingKind& kind);
    // The click rule of a kind's check: the name edit (for data of that kind), the combo and the counter.
    void ApplyAutoName(NamingKind& kind, const int& autoName, int ownCommand);
    // True when automatic naming will name the data being added, so that they need no typed name.
    bool NamedAutomatically() const;

    int m_nCommandId = 0;
    int m_nTargetAutoName = 0;
    int m_nSampleAutoName = 0;
};
