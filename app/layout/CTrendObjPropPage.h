#pragma once
// The display page of a trend object: trend or histogram, and for the histogram the normal-distribution
// curve. The page reads both from the object's control and sets them there on Apply.

#include "mfc/CPropertyPage.h"

class CDrawOleTrendObj;

class CTrendObjPropPage : public CPropertyPage {
public:
    enum { IDD = 3301 };
    static constexpr int kNormDistCheck = 3302;
    static constexpr int kTrendRadio = 3303;
    static constexpr int kHistogramRadio = 3304;
    static constexpr int kTrend = 0;
    static constexpr int kHistogram = 1;

    explicit CTrendObjPropPage(CDrawOleTrendObj* pObject);

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnTrend();
    void OnHistogram();
    void OnNormDist();

    DECLARE_MESSAGE_MAP()

private:
    CDrawOleTrendObj* m_pObject;
    int m_nDisplay = kTrend;
    int m_bNormDist = 0;
    // What the control showed when the page opened.
    int m_nShownDisplay = kTrend;
    int m_bShownNormDist = 0;
};
