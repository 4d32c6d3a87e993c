#pragma once
// The automatic naming of new targets and samples of a document, alone: per kind on or off, the template
// and the next number. The caller writes the values back into the document's settings after OK.

#include "NamingControls.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CAutoNamingDlg : public CDialog {
public:
    explicit CAutoNamingDlg(CWnd* pParent = nullptr);

    void SetTargetAutoName(bool on) { m_nTargetAutoName = on ? 1 : 0; }
    void SetSampleAutoName(bool on) { m_nSampleAutoName = on ? 1 : 0; }
    int GetTargetAutoName() const { return m_nTargetAutoName; }
    int GetSampleAutoName() const { return m_nSampleAutoName; }
    void SetTargetNaming(int option, CString nameTemplate, int counter);
    void SetSampleNaming(int option, CString nameTemplate, int counter);
    // The option; the template and the counter through the arguments.
    int GetTargetNaming(CString& nameTemplate, int& counter) const;
    int GetSampleNaming(CString& nameTemplate, int& counter) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnClickedTargetAutoName();
    void OnClickedSampleAutoName();
    void OnSelchangeTargetTemplate();
    void OnSelchangeSampleTemplate();
    void OnEditchangeTargetTemplate();
    void OnEditchangeSampleTemplate();
    void OnDeltaposTargetNumber(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposSampleNumber(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangeTargetNumber();
    void OnChangeSampleNumber();
    void OnKillfocusTargetNumber();
    void OnKillfocusSampleNumber();

    DECLARE_MESSAGE_MAP()

private:
    void FillTemplateList(NamingKind& kind);
    void GetTemplateChoice(NamingKind& kind);
    // The check of a kind enables its combo, and its counter when the template holds "$N".
    void ApplyAutoName(NamingKind& kind, int checkId);

    NamingControls m_naming{*this};
    NamingKind m_target = NamingControls::TargetKind();
    NamingKind m_sample = NamingControls::SampleKind();
    int m_nTargetAutoName = 0;
    int m_nSampleAutoName = 0;
};
