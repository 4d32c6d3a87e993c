#include <gtest/gtest.h>

#include <QComboBox>
#include <QMainWindow>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <memory>

#include "CBTStyle.h"
#include "QELApplication.h"
#include "WidgetTestApplication.h"

namespace {

using BtKorrinCommon::CBTStyle;

// A style built while a main window of the given width is registered.
std::unique_ptr<CBTStyle> styleAtWidth(int width) {
    WidgetTestApplication();
    QMainWindow window;
    window.resize(width, 600);
    QELApplication::setMainWidget(&window);
    auto style = std::make_unique<CBTStyle>();
    QELApplication::setMainWidget(nullptr);
    return style;
}

TEST(CBTStyle, MetricsFollowTheMainWindowsWidth) {
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    struct Case {
        int width;
        int scrollBar, header, custom1, custom2, custom3;
    };
    const Case cases[] = {
        {800, 12, 2, 7, 1, 5},   // narrower than 1024: the narrow set
        {1023, 12, 2, 7, 1, 5},
        {1024, 16, 2, 7, 2, 6},
        {1280, 16, 2, 7, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto style = styleAtWidth(c.width);
        EXPECT_DOUBLE_EQ(style->scale(), c.width / 1024.0);
        EXPECT_EQ(style->pixelMetric(QStyle::PM_ScrollBarExtent), c.scrollBar);
        EXPECT_EQ(style->pixelMetric(QStyle::PM_HeaderMargin), c.header);
        EXPECT_EQ(style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 1)), c.custom1);
        EXPECT_EQ(style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 2)), c.custom2);
        EXPECT_EQ(style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 3)), c.custom3);
        // Everything else is the Windows style's.
        EXPECT_EQ(style->pixelMetric(QStyle::PM_ButtonMargin), windows->pixelMetric(QStyle::PM_ButtonMargin));
        EXPECT_EQ(style->pixelMetric(QStyle::PM_DefaultFrameWidth), windows->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
}

TEST(CBTStyle, WithoutAMainWindowTheScaleIsOne) {
    WidgetTestApplication();
    QELApplication::setMainWidget(nullptr);
    CBTStyle style;
    EXPECT_DOUBLE_EQ(style.scale(), 1.0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ScrollBarExtent), 16);
}

TEST(CBTStyle, LaysOutA120By24ComboBox) {
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    const int frame = windows->pixelMetric(QStyle::PM_DefaultFrameWidth);
    struct Case {
        int width;
        QRect edit, arrow;
        QSize sizeFor50By14;
    };
    // Edit field x 3, y 3, w - s - 6 by h - 6; arrow x w - s - 2, y 2, s by h - 4; size w + 2f + s + 5 by
    // h + 2f, with s the scroll-bar extent (12 narrow, 16 otherwise).
    const Case cases[] = {
        {800, {3, 3, 102, 18}, {106, 2, 12, 20}, {50 + 2 * frame + 12 + 5, 14 + 2 * frame}},
        {1024, {3, 3, 98, 18}, {102, 2, 16, 20}, {50 + 2 * frame + 16 + 5, 14 + 2 * frame}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto style = styleAtWidth(c.width);
        QComboBox combo;
        combo.resize(120, 24);
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        ASSERT_EQ(option.rect, QRect(0, 0, 120, 24));
        EXPECT_EQ(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxFrame, &combo),
                  QRect(0, 0, 120, 24));
        EXPECT_EQ(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo), c.edit);
        EXPECT_EQ(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo), c.arrow);
        option.rect = QRect(5, 30, 120, 90);  // the popup takes what the option carries
        EXPECT_EQ(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &combo),
                  option.rect);
        EXPECT_EQ(style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(50, 14), &combo), c.sizeFor50By14);
    }
}

}  // namespace
