#pragma once
// The automatic naming of new targets and samples of a document, alone: per kind on or off, the template
// and the next number. The caller writes the values back into the document's settings after OK.

#include "CNamingDialog.h"

class CAutoNamingDlg : public CNamingDialog {
public:
    explicit CAutoNamingDlg(CWnd* pParent = nullptr);

    void SetTargetAutoName(bool on) { m_nTargetAutoName = on ? 1 : 0; }
    void SetSampleAutoName(bool on) { m_nSampleAutoName = on ? 1 : 0; }
    int GetTargetAutoName() const { return m_nTargetAutoName; }
    int GetSampleAutoName() const { return m_nSampleAutoName; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnClickedTargetAutoName();
    void OnClickedSampleAutoName();

    DECLARE_MESSAGE_MAP()

private:
    void FillTemplateList(NamingKind& kind);
    void GetTemplateChoice(NamingKind& kind);
    // The check of a kind enables its combo, and its counter when the template holds "$N".
    void ApplyAutoName(NamingKind& kind, int checkId);

    int m_nTargetAutoName = 0;
    int m_nSampleAutoName = 0;
};
