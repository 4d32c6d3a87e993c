#pragma once
// Volumes. Every drive letter stands for the generator's media folder, so each root "X:\" is a volume;
// network roots and every other name are not.

#include "win32/WinTypes.h"

#ifndef ERROR_INVALID_NAME
#define ERROR_INVALID_NAME 123L
#endif

// TRUE for a drive root ("C:\", either letter case); the volume's name is empty, its file system
// "NTFS". Buffers may be null; a name buffer too small fails with ERROR_INSUFFICIENT_BUFFER. Anything
// else fails with ERROR_INVALID_NAME.
BOOL GetVolumeInformationW(const WCHAR* rootPathName, WCHAR* volumeNameBuffer, DWORD volumeNameSize,
                           DWORD* volumeSerialNumber, DWORD* maximumComponentLength, DWORD* fileSystemFlags,
                           WCHAR* fileSystemNameBuffer, DWORD fileSystemNameSize);
