#include "CBTStyle.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "MainWindow.h"

namespace BtKorrinCommon {
namespace {

constexpr double kFullWidth = 1024.0;

double mainWindowScale() {
    const QWidget* window = GetMainWindow();
    return window != nullptr ? window->width() / kFullWidth : 1.0;
}

}  // namespace

CBTStyle::CBTStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))), m_dScale(mainWindowScale()) {}

int CBTStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // The custom metrics lie outside the enumeration's named values.
    switch (static_cast<unsigned>(metric)) {
    case PM_ScrollBarExtent:
        return narrow() ? 12 : 16;
    case PM_HeaderMargin:
        return 2;
    case PM_Custom1:
        return 7;
    case PM_Custom2:
        return narrow() ? 1 : 2;
    case PM_Custom3:
        return narrow() ? 5 : 6;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CBTStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                 const QWidget* widget) const {
    if (type != CT_ComboBox) return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
    const int scrollBar = pixelMetric(PM_ScrollBarExtent, option, widget);
    return {contentsSize.width() + 2 * frame + scrollBar + 5, contentsSize.height() + 2 * frame};
}

QRect CBTStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                               const QWidget* widget) const {
    if (control != CC_ComboBox || option == nullptr)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const int width = option->rect.width();
    const int height = option->rect.height();
    const int scrollBar = pixelMetric(PM_ScrollBarExtent, option, widget);
    switch (subControl) {
    case SC_ComboBoxFrame:
        return widget != nullptr ? widget->rect() : QRect(0, 0, width, height);
    case SC_ComboBoxEditField:
        return {3, 3, width - scrollBar - 6, height - 6};
    case SC_ComboBoxArrow:
        return {width - scrollBar - 2, 2, scrollBar, height - 4};
    case SC_ComboBoxListBoxPopup:
        return option->rect;
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

}  // namespace BtKorrinCommon
