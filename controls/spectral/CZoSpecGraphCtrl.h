#pragma once
// CZoSpecGraphCtrl: the spectral graph control of the ZovSpectralGraph library, on the graph controls'
// shell.

#include "framework/GraphControl.h"

namespace zovspectralgraph {

class CZoSpecGraphCtrl : public graphfw::CGraphControl {
    DECLARE_DYNCREATE(CZoSpecGraphCtrl)
    BEGIN_OLEFACTORY(CZoSpecGraphCtrl)
    END_OLEFACTORY(CZoSpecGraphCtrl)
public:
    CZoSpecGraphCtrl();

    void DoPropExchange(CPropExchange* pPX) override;

    void AboutBox();
    void copyToClipboard() { CGraphControl::copyToClipboard(); }

    OLE_COLOR m_bkColor;

protected:
    OLE_COLOR graphBackColor() override { return m_bkColor; }
    void drawGraph(CDC* pMemDC, const CRect& rect) override;
    void takePageValues(int kind, CPropertyPage* page) override;

    void OnPropertyChanged();

    DECLARE_DISPATCH_MAP()
};

}  // namespace zovspectralgraph
