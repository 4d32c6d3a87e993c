#pragma once
// The target spectrum files: ".wcb" (reflectance factors, 0 < v <= 2, five decimals) and ".lrv" (light
// quantities in exponent form), one number per line for 380 .. 780 nm at 1 nm, lines ended by CR LF. In
// memory a reflectance spectrum is in percent (the file's factor times 100).
//
// The reader takes lines ended by LF, CR LF or CR CR LF and never looks past the 401st line; a line is
// read as far as it forms a decimal number in the "C" notation (leading blanks skipped), and a line
// without one is 0. Whatever the reader refuses leaves the caller's spectrum as it was.

#include <string>
#include <string_view>
#include <vector>

namespace CurveFile {

inline constexpr int kPointCount = 401;
// A line is read this far; longer lines are not numbers any file of ours holds.
inline constexpr std::size_t kMaxLineLength = 1024;

enum class LoadResult { Loaded, CannotOpen, Invalid };

// The number at the start of a line: leading blanks skipped, then a decimal number with an optional sign,
// point and exponent, read up to the first character that does not belong to it. 0 without a number
// ("inf", "nan" and hexadecimal forms are none).
double ReadNumber(std::string_view line);

// The file at path, as the dialogs read it. reflectance: a ".wcb" file, whose values must lie in 0 < v <= 2
// and are returned in percent. out receives exactly 401 values, and only when the file is valid.
bool Load(const std::string& path, bool reflectance, std::vector<double>& out, LoadResult& result);
// The same reader over a whole file's text held in memory.
bool Parse(std::string_view text, bool reflectance, std::vector<double>& out);

// The bytes of a file of the spectrum: "%.5lf" of v / 100 for reflectance, otherwise "%.3e" with a
// three-digit exponent ("1.000e-003").
std::string Format(const std::vector<double>& values, bool reflectance);
// Written through a temporary file beside the path and renamed into place, so the file at the path stays
// whole until the new one is complete. File errors are thrown as the CFile exceptions (CFileException*).
void Save(const std::string& path, const std::vector<double>& values, bool reflectance);

}  // namespace CurveFile
