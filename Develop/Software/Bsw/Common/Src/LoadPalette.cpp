#include "LoadPalette.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <optional>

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

// A colour as stored: "0xRRGGBB" as a person writes it, or the decimal number the store writes itself.
std::optional<QRgb> storedColour(const QVariant& stored) {
    if (!stored.isValid()) return std::nullopt;
    const QString text = stored.toString().trimmed();
    bool bNumber = false;
    // A decimal number may carry an alpha byte and so be negative as an int; only the low 24 bits count.
    const qlonglong rgb = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                              ? static_cast<qlonglong>(text.mid(2).toUInt(&bNumber, 16))
                              : text.toLongLong(&bNumber, 10);
    if (!bNumber) return std::nullopt;
    return QRgb(rgb & 0xFFFFFF);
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
        if (const std::optional<QRgb> rgb = storedColour(settings.value(path + QLatin1String(role.setting))))
            palette.setColor(colours, role.role, QColor(*rgb));
    }

    if (widget != nullptr)
        widget->setPalette(palette);
    else
        QApplication::setPalette(palette);
}

}  // namespace BtKorrinCommon
