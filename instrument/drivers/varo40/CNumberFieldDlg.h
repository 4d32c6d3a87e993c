#pragma once
// The common ground of the Varo-40 dialogs with number fields. A field that refuses its value on losing the
// focus reports it (19990); from then on OK takes nothing until a text of the dialog changes. Enter and
// Escape are noted, so that OK can first take the focus out of the field and have the value checked.

#include "mfc/CDialog.h"
#include "win32/WinTypes.h"

namespace zeltvaro40 {

class CNumberFieldDlg : public CDialog {
protected:
    CNumberFieldDlg(UINT templateId, CWnd* parent);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT OnRangeReported(WPARAM wParam, LPARAM lParam);
    // The first steps of OK: after Enter or Escape the focus goes to the OK button (the field being left is
    // checked on the way); false while a refused value stands.
    bool valuesAccepted();

    DECLARE_MESSAGE_MAP()

    // Set by a spin step until the text change it causes; cleared by every change of a field's text.
    bool m_spinStep = false;
    bool m_valueRejected = false;

private:
    bool m_enterOrEscape = false;
};

}  // namespace zeltvaro40
