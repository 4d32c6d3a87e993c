#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <fstream>
#include <optional>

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

// The colour as a person writes it into Settings.ini: "0xRRGGBB", or the decimal number the store writes
// itself. Text that is neither leaves the colour.
TEST(LoadPalette, AColourIsReadAsHexadecimalOrDecimalText) {
    WidgetTestApplication();
    struct Case {
        const char* stored;
        std::optional<QColor> colour;  // none: the palette stays
    };
    const Case cases[] = {
        {"0x123456", QColor(0x12, 0x34, 0x56)},
        {"0XFF8000", QColor(0xFF, 0x80, 0x00)},
        {"0xff8000", QColor(0xFF, 0x80, 0x00)},
        {"0x0000FF", QColor(0x00, 0x00, 0xFF)},
        {"1193046", QColor(0x12, 0x34, 0x56)},  // 0x123456 in decimal
        {"0x", std::nullopt},
        {"0x12345G", std::nullopt},
        {"#123456", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        testing_support::TempHome home;
        std::ofstream(home / "Settings.ini") << "[Brantel]\n"
                                                "SoftwarePlatform\\PavexTest\\Settings\\GuiDefaultPalette\\Active\\"
                                                "Highlight="
                                             << c.stored << "\n";
        QWidget widget;
        const QPalette before = widget.palette();
        LoadPalette(&widget, "Active", "");
        expectOnlyChanged(before, widget.palette(), QPalette::Active, QPalette::Highlight,
                          c.colour.value_or(before.color(QPalette::Active, QPalette::Highlight)));
    }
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
