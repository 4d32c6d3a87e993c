#pragma once
// Text helpers of Windows file names, on Qt strings; a separator is one backslash. Names stay Windows
// names here; the media folder turns them into files when they are opened.

#include <QString>

bool IsUncPath(const QString& path);
// The second character is a colon.
bool HasDriveLetter(const QString& path);
QString ToBackslashes(const QString& path);
QString EnsureTrailingSeparator(const QString& path);
// Removes separators at the end but keeps a text that is exactly one separator.
QString StripTrailingSeparators(const QString& path);
QString JoinPath(const QString& first, const QString& second);
// "." and ".." parts and doubled separators resolved as Windows does, so a drive ("C:") and a network
// name's leading pair of separators stay; the result has backslashes and no trailing separator.
QString CleanPath(const QString& path);
// A last part holding '*' or '?' is split off into pattern and cut from directory.
bool SplitWildcard(QString& directory, QString& pattern);
// The longest leading part of a drive-letter or network name that is a volume root, without its
// trailing separator ("D:", "\\server\share").
bool FindVolumeRoot(const QString& path, QString& root);
