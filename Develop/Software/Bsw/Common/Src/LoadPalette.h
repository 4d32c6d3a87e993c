#pragma once
// A palette from the settings store: one colour per role under
// "/Brantel/SoftwarePlatform/<project>/Settings/<palette>/<group>/<role>", written as "0xRRGGBB" or as
// the decimal number of 0xRRGGBB.

#include <QString>

class QWidget;

namespace BtKorrinCommon {

inline const QString kDefaultPaletteName = QStringLiteral("GuiDefaultPalette");

// Sets the roles stored for one colour group ("Inactive", "Disabled", anything else the active group) of
// the widget's palette, or of the application's palette for all widgets when widget is null. Roles
// without a stored colour keep theirs. An empty palette name is the default palette.
void LoadPalette(QWidget* widget, const QString& group, const QString& paletteName);

}  // namespace BtKorrinCommon
