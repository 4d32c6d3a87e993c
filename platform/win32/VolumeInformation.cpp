/*
 * Answers volume queries from fixed values, without asking any disk. The root's form is checked
 * first, then both names are copied, and the numbers are filled in only once both names have
 * fitted.
 */
#include "win32/VolumeInformation.h"

#include <string_view>

#include "win32/LastError.h"

namespace {

bool isDriveRoot(const WCHAR* name) {
    if (name == nullptr) return false;
    const std::u16string_view text(name);
    // The length test comes first, so that indexes 1 and 2 exist; "C:" and "C:\dir" both fail it.
    if (text.size() != 3 || text[1] != u':' || text[2] != u'\\') return false;
    const char16_t letter = text[0];
    return (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
}

// Copies text with its NUL; false when the buffer cannot hold it.
bool copyName(std::u16string_view text, WCHAR* buffer, DWORD size) {
    // A null buffer means the caller does not want this name, whatever size says.
    if (buffer == nullptr) return true;
    // Equality fails too, because the NUL needs a place: "NTFS" takes a size of 5.
    if (size <= text.size()) return false;
    text.copy(buffer, text.size());
    buffer[text.size()] = u'\0';
    return true;
}

}  // namespace

BOOL GetVolumeInformationW(const WCHAR* rootPathName, WCHAR* volumeNameBuffer, DWORD volumeNameSize,
                           DWORD* volumeSerialNumber, DWORD* maximumComponentLength, DWORD* fileSystemFlags,
                           WCHAR* fileSystemNameBuffer, DWORD fileSystemNameSize) {
    if (!isDriveRoot(rootPathName)) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    if (!copyName(u"", volumeNameBuffer, volumeNameSize) ||
        !copyName(u"NTFS", fileSystemNameBuffer, fileSystemNameSize)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (volumeSerialNumber != nullptr) *volumeSerialNumber = 0;
    if (maximumComponentLength != nullptr) *maximumComponentLength = 255;
    if (fileSystemFlags != nullptr) *fileSystemFlags = 0;
    return TRUE;
}
