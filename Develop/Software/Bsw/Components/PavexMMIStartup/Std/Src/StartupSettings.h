#pragma once
// The component's keys in the settings store, below "/Brantel/SoftwarePlatform/".

#include <QString>

namespace BtPavexMMIStartup {

// Seconds the last start-up took: the progress bar's length.
inline const QString kStartupTimeKey = QStringLiteral("Pavex/General/StartupTime");
// The configuration folder, ending with its separator: the pictures are appended to it directly.
inline const QString kConfigDirectoryKey = QStringLiteral("Pavex/Directories/Config");

inline const QString kBackgroundPicture = QStringLiteral("StartupBackground.jpg");
inline const QString kWindowIcon = QStringLiteral("BT_Icon16.png");

}  // namespace BtPavexMMIStartup
