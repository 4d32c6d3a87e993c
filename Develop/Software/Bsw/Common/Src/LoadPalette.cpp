#include "LoadPalette.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "generator/ProjectName.h"
#include "generator/SettingsStore.h"
#include "generator/componentshell/QStringBstr.h"

namespace BtKorrinCommon {
namespace {

// The stored role names, in the order they are read, and the roles they set.
constexpr struct {
    const char* setting;
    QPalette::ColorRole role;
} kRoles[] = {
    {"Background", QPalette::Window},
    {"Foreground", QPalette::WindowText},
    {"Base", QPalette::Base},
    {"Text", QPalette::Text},
    {"Button", QPalette::Button},
    {"ButtonText", QPalette::ButtonText},
    {"Light", QPalette::Light},
    {"Midlight", QPalette::Midlight},
    {"Dark", QPalette::Dark},
    {"Mid", QPalette::Mid},
    {"Shadow", QPalette::Shadow},
    {"Highlight", QPalette::Highlight},
    {"HighlightedText", QPalette::HighlightedText},
    {"BrightText", QPalette::BrightText},
    {"Link", QPalette::Link},
    {"LinkVisited", QPalette::LinkVisited},
};

QPalette::ColorGroup colorGroup(const QString& group) {
    if (group == QLatin1String("Inactive")) return QPalette::Inactive;
    if (group == QLatin1String("Disabled")) return QPalette::Disabled;
    return QPalette::Active;
}

QString projectName() {
    CBtString name;
    GetProjectName(&name);
    return QStringFromBstr(name);
}

}  // namespace

void LoadPalette(QWidget* widget, const QString& group, const QString& paletteName) {
    QPalette palette = widget != nullptr ? widget->palette() : QApplication::palette();
    const QPalette::ColorGroup colours = colorGroup(group);
    const QString path = kSoftwarePlatformKey + projectName() + "/Settings/" +
                         (paletteName.isEmpty() ? kDefaultPaletteName : paletteName) + "/" + group + "/";

    CBtSettings settings;
    for (const auto& role : kRoles) {
        bool stored = false;
        const int rgb = settings.value(path + QLatin1String(role.setting)).toInt(&stored);
        if (stored) palette.setColor(colours, role.role, QColor(QRgb(rgb & 0xFFFFFF)));
    }

    if (widget != nullptr)
        widget->setPalette(palette);
    else
        QApplication::setPalette(palette);
}

}  // namespace BtKorrinCommon
