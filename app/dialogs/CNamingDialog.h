#pragma once
// What the name-and-comment dialog and the automatic-naming dialog share: the naming settings of both
// kinds and the handlers of their template combos and counters.

#include "NamingControls.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CNamingDialog : public CDialog {
public:
    CNamingDialog(UINT nIDTemplate, CWnd* pParent, NamingControls::TypedLine typedLine);

    void SetTargetNaming(int option, CString nameTemplate, const int& counter);
    void SetSampleNaming(int option, CString nameTemplate, const int& counter);
    // The option; the template and the counter through the arguments.
    int GetTargetNaming(CString& nameTemplate, int& counter) const;
    int GetSampleNaming(CString& nameTemplate, int& counter) const;

protected:
    // The spins' range and both counters shown.
    void InitCounters();
    // Automatic naming of a kind on with an empty typed template: message 11171, true.
    bool RefuseEmptyTypedTemplate(int targetAutoName, int sampleAutoName);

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

    NamingControls m_naming{*this};
    NamingKind m_target = NamingControls::TargetKind();
    NamingKind m_sample = NamingControls::SampleKind();

private:
    NamingControls::TypedLine m_typedLine;
};
