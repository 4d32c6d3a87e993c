#pragma once
// The generator's settings store: Qt's QSettings over one INI file in the generator's home folder
// (PAVEX_HOME), where the components keep their settings under "/Brantel/SoftwarePlatform/..." and the
// instrument's identity lies under "/Brantel/Hardware/...". Every CBtSettings of the process sees what
// another one wrote.
//
//   CBtSettings settings;
//   const QString folder = settings.value(kSoftwarePlatformKey + "Pavex/Directories/Config").toString();

#include <QSettings>
#include <QString>

inline const QString kSoftwarePlatformKey = QStringLiteral("/Brantel/SoftwarePlatform/");
inline const QString kHardwareKey = QStringLiteral("/Brantel/Hardware/");

// The store's file, "<PAVEX_HOME>/Settings.ini".
QString BtSettingsFile();

class CBtSettings : public QSettings {
public:
    CBtSettings();
};
