#pragma once
// A measuring-point button: an ellipse filled in the colour of its state with a short text in the middle.
// The owner-drawn style comes from the dialog description.

#include "mfc/CButton.h"
#include "mfc/CString.h"

class CCustomOwnerDrawButton : public CButton {
public:
    // The states' colours: 0 red, 1 white, 2 yellow, 3 green; any other state white.
    enum State { kRed = 0, kWhite = 1, kYellow = 2, kGreen = 3 };

    // Neither repaints; the caller invalidates.
    void SetState(int state) { m_nState = state; }
    void SetText(const CString& text) { m_strText = text; }
    int GetState() const { return m_nState; }
    const CString& GetText() const { return m_strText; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    int m_nState = kWhite;
    CString m_strText = "1";
};
