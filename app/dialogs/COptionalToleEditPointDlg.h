#pragma once
// Edits the chromaticity of one free corner of an optional tolerance polygon.

#include "mfc/CDialog.h"

class COptionalToleEditPointDlg : public CDialog {
public:
    enum { IDD = 6501 };

    explicit COptionalToleEditPointDlg(CWnd* pParent = nullptr);

    void SetPoint(double x, double y) {
        m_dX = x;
        m_dY = y;
    }
    void GetPoint(double& x, double& y) const {
        x = m_dX;
        y = m_dY;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    double m_dX = 0.3333;
    double m_dY = 0.3333;
};
