#pragma once
// Ids of the ZeltLumetra texts of the document file and its templates.

#include "win32/WinTypes.h"

namespace DocumentFileStrings {

constexpr UINT kTemplateFilter = 11002;
constexpr UINT kNoTemplate = 11005;
// A document whose layout could not be read in full: it opens with its records and settings.
constexpr UINT kLayoutNotRead = 11038;
// The filters of documents and of packages, each ending in "||".
constexpr UINT kDocumentFilter = 11000;
constexpr UINT kPackageFilter = 11003;
// A saved document that no mail program took: %1 is where it is.
constexpr UINT kMailNotStarted = 11039;
// A package saved without some of its pictures: %1 is the package, then one line per picture (%1 its path)
// with the reason.
constexpr UINT kPicturesLeftOut = 11086;
constexpr UINT kLeftOutNotAPicture = 11087;
constexpr UINT kLeftOutTooLarge = 11088;
constexpr UINT kLeftOutUnreadable = 11089;

}  // namespace DocumentFileStrings
