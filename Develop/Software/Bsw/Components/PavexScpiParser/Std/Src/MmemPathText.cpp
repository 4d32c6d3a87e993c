/*
 * Edits Windows file names as plain text, and asks the system about volumes in one function,
 * FindVolumeRoot. CleanPath converts to forward slashes so that QDir can do the cleaning, then
 * converts back. The other helpers expect backslashes, so text with forward slashes has to pass
 * ToBackslashes or CleanPath first.
 */
#include "MmemPathText.h"

#include <QDir>

#include "win32/VolumeInformation.h"

namespace {

const QString& separator() {
    static const QString text(QLatin1Char('\\'));
    return text;
}

constexpr QChar kSeparator = QLatin1Char('\\');

}  // namespace

bool IsUncPath(const QString& path) {
    return path.size() >= 2 && path[0] == kSeparator && path[1] == kSeparator;
}

bool HasDriveLetter(const QString& path) {
    // The first character is not examined, so "1:" passes as well.
    return path.size() >= 2 && path[1].toLower() == QLatin1Char(':');
}

QString ToBackslashes(const QString& path) {
    QString text = path;
    text.replace(QLatin1Char('/'), kSeparator);
    return text;
}

QString EnsureTrailingSeparator(const QString& path) {
    // An empty path is not returned as it is but becomes a single separator.
    if (!path.isEmpty() && path.lastIndexOf(kSeparator) == path.size() - 1) return path;
    return path + separator();
}

QString StripTrailingSeparators(const QString& path) {
    QString text = path;
    while (text.size() > 1 && text.endsWith(kSeparator)) text.chop(1);
    return text;
}

QString JoinPath(const QString& first, const QString& second) {
    QString joined = first;
    // The seam gets exactly one separator: "\media\" with "\x" and "\media" with "x" both give
    // "\media\x". An empty first part with "x" gives "\x".
    const bool bSecondRooted = second.startsWith(kSeparator);
    while (bSecondRooted && joined.endsWith(kSeparator)) joined.chop(1);
    if (!bSecondRooted) joined = EnsureTrailingSeparator(joined);
    return joined + second;
}

QString CleanPath(const QString& path) {
    // Qt cleans with '/' only and knows neither drives nor network names off Windows.
    QString text = path;
    text.replace(kSeparator, QLatin1Char('/'));
    QString prefix;
    // The extra slash restores the leading pair that cleaning reduces to one. Three leading
    // slashes are no network name and shrink to a single one.
    if (text.size() > 2 && text.startsWith(QLatin1String("//")) && text[2] != QLatin1Char('/')) {
        prefix = QStringLiteral("/");
    } else if (text.size() >= 2 && text[1] == QLatin1Char(':')) {
        // The drive is set aside so that parent steps cannot consume it: "C:\a\..\b" is cleaned as
        // "/a/../b" and returns as "C:\b". "C:\" ends up as "C:".
        prefix = text.left(2);
        text.remove(0, 2);
    }
    text = prefix + QDir::cleanPath(text);
    return StripTrailingSeparators(ToBackslashes(text));
}

bool SplitWildcard(QString& directory, QString& pattern) {
    pattern.clear();
    const qsizetype last = directory.lastIndexOf(kSeparator);
    if (last < 0) return false;
    const QString part = directory.mid(last + 1);
    if (!part.contains(QLatin1Char('*')) && !part.contains(QLatin1Char('?'))) return false;
    pattern = part;
    // The separator goes too, so "\*.wv" leaves an empty directory. When false is returned,
    // directory is unchanged and pattern is empty.
    directory.truncate(last);
    return true;
}

bool FindVolumeRoot(const QString& path, QString& root) {
    QString text = EnsureTrailingSeparator(path);
    bool bFound = false;
    root.clear();
    // The scan shortens the path one part at a time: for "D:\a\b" it asks about "D:\a\b\", "D:\a\"
    // and "D:\", and the last one yields the root "D:".
    qsizetype b = text.size() - 1;
    while (b >= 0) {
        text.truncate(b + 1);
        // Windows expects a root path with its trailing backslash, so the test runs before the
        // chop. A lone separator, which the scan of a network name can reach, is not asked about.
        const bool bVolume = text != separator() &&
                             GetVolumeInformationW(reinterpret_cast<const WCHAR*>(text.utf16()), nullptr, 0, nullptr,
                                                   nullptr, nullptr, nullptr, 0) != FALSE;
        text.chop(1);
        if (bVolume) {
            root = text;
            bFound = true;
        } else if (bFound) {
            // Once a volume has been found, the first shorter part that is no volume ends the
            // scan. While the shorter parts are volumes too, root moves on to them.
            break;
        }
        b = text.lastIndexOf(kSeparator);
    }
    return bFound;
}
