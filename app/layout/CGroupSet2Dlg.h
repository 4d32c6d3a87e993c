#pragma once
// The banks a colour plot 2 object shows together, as a bit mask over five check boxes. Which boxes count
// depends on the document's measurement type: type 5 has three banks on the last three boxes, type 4 two
// on the first two, every other type five.

#include "mfc/CDialog.h"

class CGroupSet2Dlg : public CDialog {
public:
    enum { IDD = 103 };
    static constexpr int kFirstBox = 1012;
    static constexpr int kBoxCount = 5;

    explicit CGroupSet2Dlg(CWnd* pParent = nullptr);

    void SetMode(int mode) { m_nMode = mode; }
    void SetMask(int mask) { m_nMask = mask; }
    int GetMask() const { return m_nMask; }

    // The bank bit of box 1012 + index in the mode; 0 for a box that has none.
    static int BoxBit(int mode, int index);
    static bool IsBoxEnabled(int mode, int index);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nMode = 4;
    int m_nMask = 0;
};
