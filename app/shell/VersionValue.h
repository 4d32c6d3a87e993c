#pragma once
// A text of a file's version block, looked up as the program looks up its product version: under the
// block's first translation, else under the first pair of a fixed list of code pages and languages that
// answers.

#include "mfc/CString.h"

enum class VersionValueResult {
    Found,
    Missing,      // the block has no such text
    Unreadable,   // no block, or no translation in it
};

VersionValueResult ReadVersionValue(LPCTSTR fileName, LPCTSTR valueName, CString& text);
