#pragma once
// The front panel's widget style: Qt's "Windows" style with scroll bars, header margins and combo boxes
// sized for the front panel's display; narrower main windows (below 1024 pixels) get narrower scroll
// bars.

#include <QProxyStyle>

namespace BtKorrinCommon {

class CBTStyle : public QProxyStyle {
public:
    // The pixel metrics of the front panel's own widgets, after Qt's custom base.
    static constexpr PixelMetric PM_Custom1 = PixelMetric(PM_CustomBase + 1);
    static constexpr PixelMetric PM_Custom2 = PixelMetric(PM_CustomBase + 2);
    static constexpr PixelMetric PM_Custom3 = PixelMetric(PM_CustomBase + 3);

    // The scale is the main window's width over 1024, taken now; 1.0 without a main window.
    CBTStyle();

    double scale() const { return m_dScale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;

private:
    bool narrow() const { return m_dScale < 1.0; }

    double m_dScale;
};

}  // namespace BtKorrinCommon
