#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "LoadPalette.h"
#include "TempHome.h"
#include "WidgetTestApplication.h"
#include "generator/SettingsStore.h"

namespace {

using BtKorrinCommon::LoadPalette;

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Every colour of every group equals the one before, but for the one role of one group that was stored.
void expectOnlyChanged(const QPalette& before, const QPalette& after, QPalette::ColorGroup group,
                       QPalette::ColorRole role, QColor colour) {
    for (QPalette::ColorGroup g : kGroups) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto currentRole = QPalette::ColorRole(r);
            SCOPED_TRACE(testing::Message() << "group " << g << " role " << r);
            if (g == group && currentRole == role)
                EXPECT_EQ(after.color(g, currentRole), colour);
            else
                EXPECT_EQ(after.color(g, currentRole), before.color(g, currentRole));
        }
    }
}

TEST(LoadPalette, SetsOnlyTheStoredRolesOfTheGroup) {
    WidgetTestApplication();
    struct Case {
        const char* group;
        const char* paletteName;
        const char* key;  // below "/Brantel/SoftwarePlatform/PavexTest/Settings/"
        QPalette::ColorGroup colourGroup;
        QPalette::ColorRole role;
    };
    const Case cases[] = {
        {"Active", "", "GuiDefaultPalette/Active/Highlight", QPalette::Active, QPalette::Highlight},
        {"Inactive", "Night", "Night/Inactive/Background", QPalette::Inactive, QPalette::Window},
        {"Disabled", "", "GuiDefaultPalette/Disabled/Foreground", QPalette::Disabled, QPalette::WindowText},
        {"Other", "", "GuiDefaultPalette/Other/LinkVisited", QPalette::Active, QPalette::LinkVisited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::TempHome home;
        CBtSettings().setValue(kSoftwarePlatformKey + "PavexTest/Settings/" + c.key, 0x123456);
        QWidget widget;
        const QPalette before = widget.palette();
        LoadPalette(&widget, c.group, c.paletteName);
        expectOnlyChanged(before, widget.palette(), c.colourGroup, c.role, QColor(0x12, 0x34, 0x56));
    }
}

TEST(LoadPalette, NothingStoredOrNotANumberLeavesThePalette) {
    WidgetTestApplication();
    testing_support::TempHome home;
    CBtSettings().setValue(kSoftwarePlatformKey + "PavexTest/Settings/GuiDefaultPalette/Active/Base", "white");
    QWidget widget;
    const QPalette before = widget.palette();
    LoadPalette(&widget, "Active", "");
    for (QPalette::ColorGroup g : kGroups)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            EXPECT_EQ(widget.palette().color(g, QPalette::ColorRole(r)), before.color(g, QPalette::ColorRole(r)));
}

TEST(LoadPalette, WithoutAWidgetSetsTheApplicationPalette) {
    WidgetTestApplication();
    testing_support::TempHome home;
    const QPalette before = QApplication::palette();
    CBtSettings().setValue(kSoftwarePlatformKey + "PavexTest/Settings/GuiDefaultPalette/Active/Button", 0xFF8000);
    LoadPalette(nullptr, "Active", "");
    const QPalette after = QApplication::palette();
    QApplication::setPalette(before);
    expectOnlyChanged(before, after, QPalette::Active, QPalette::Button, QColor(0xFF, 0x80, 0x00));
}

}  // namespace
