#pragma once
// Inside the platform only: Qt for fonts, shapes and PDF. One QGuiApplication on the offscreen platform is
// made on first use (unless the program made one already) and lives until the process ends.

namespace gdi::detail {

void ensureQt();

}  // namespace gdi::detail
