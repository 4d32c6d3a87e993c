#pragma once
// Texts of the application's file dialogs in the resource library, and the file patterns beside them.

#include "win32/WinTypes.h"

namespace FileDialogStrings {

// The types offered besides the document type, each with the patterns it stands for.
constexpr UINT kArchives = 11004;
constexpr const char* kArchivePattern = "*.lmx";
constexpr UINT kEarlierSampleFiles = 10995;
constexpr UINT kEarlierObjectFiles = 10996;
constexpr UINT kEarlierContrastFiles = 10997;
constexpr UINT kEarlierObjectContrastFiles = 10998;
constexpr UINT kDataFiles = 10999;
// The files of the program's tools (ToolFileTypes.h).
constexpr UINT kTolerancePolygonFiles = 10992;
constexpr UINT kLightSpectrumFiles = 10993;
constexpr UINT kReflectanceSpectrumFiles = 10994;

// A name of a type the open dialog does not know, and a path that would be too long.
constexpr UINT kUnknownType = 11005;
constexpr UINT kPathTooLong = 11006;

}  // namespace FileDialogStrings
