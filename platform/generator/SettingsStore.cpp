/*
 * Ties every CBtSettings to one INI file; the path is plainly joined, so pavexHome() must end in a
 * separator.
 */
#include "generator/SettingsStore.h"

#include "win32/Module.h"

QString BtSettingsFile() {
    return QString::fromStdString(pavexHome()) + QStringLiteral("Settings.ini");
}

CBtSettings::CBtSettings() : QSettings(BtSettingsFile(), QSettings::IniFormat) {}
