#pragma once
// A layout page as a picture: drawn as for printing, at a chosen resolution, into a bitmap saved as PNG.
// The page decorations of edit mode are drawn too when the document shows them, so that a picture shows
// what the layout view shows without the selection.

#include <string>

class CLumetraDoc;

// False when the page cannot be drawn at that resolution or the file cannot be written.
bool LayoutPicture(CLumetraDoc& doc, int page, int dotsPerInch, const std::string& path);
