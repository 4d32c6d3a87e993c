#pragma once
// The header of document and template files: the product version, the list panel's place, a marker and
// the preview picture as a bitmap file image. Reading keeps the file's version and format and the picture
// with the application's values (ApplicationValues.h).

class CArchive;

// Storing: the version, the place of the panel of the document's frame (the frameless record without
// one), the marker and the picture of the document's own window (the white one when it cannot be
// pictured). Loading: a marker that is neither the current nor the older one throws the user exception;
// a picture that is no bitmap is passed over.
void SerializeDocumentFileHeader(CArchive& ar);
