/*
 * Finds a framework prompt by its id and fills in its insertions. AfxFormatFrameworkText gets its
 * format through AfxLoadFrameworkText, so a wording supplied by the application receives the same
 * insertions as the one in the constant table here.
 */
#include "mfc/AfxFrameworkTexts.h"

#include "mfc/ResourceHandle.h"

namespace {

struct FrameworkText {
    UINT id;
    const char* text;
};

constexpr FrameworkText kTexts[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_SAVEFILECOPY, "Save Copy As"},
    {AFX_IDP_ASK_TO_SAVE, "Save the changes to %1?"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "The document %1 could not be opened."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "The document %1 could not be saved."},
    {AFX_IDP_FAILED_TO_START_PRINT, "The print job could not be started."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "A new document could not be made."},
    {AFX_IDP_INTERNAL_FAILURE, "The operation could not be completed."},
    {AFX_IDP_PARSE_INT, "Type a whole number."},
    {AFX_IDP_PARSE_INT_RANGE, "Type a whole number from %1 to %2."},
    {AFX_IDP_PARSE_REAL, "Type a number."},
    {AFX_IDP_PARSE_REAL_RANGE, "Type a number from %1 to %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Type no more than %1 characters."},
    {AFX_IDP_PARSE_DATETIME, "Type a valid date and time."},
    {AFX_IDP_FILE_EXISTS, "%1 exists already.\nReplace it?"},
    {AFX_IDP_FILE_NOT_FOUND, "%1\nThere is no such file."},
    {AFX_IDP_FILE_OTHER_TYPE,
     "%1\nA file whose name ends in %2 is opened as one of the %3.\nWhat is saved here is one of the %4: give the name "
     "another extension, or none."},
};

}  // namespace

CString AfxLoadFrameworkText(UINT id) {
    CString text;
    if (text.LoadString(id)) return text;
    // The first match wins, so an id must stand in the table once; a second entry with it would
    // not be reached.
    for (const FrameworkText& t : kTexts) {
        if (t.id == id) return CString(t.text);
    }
    // An id found in neither place gives an empty string rather than an error.
    return CString();
}

CString AfxFormatFrameworkText(UINT id, LPCTSTR text1, LPCTSTR text2, LPCTSTR text3, LPCTSTR text4) {
    const CString format = AfxLoadFrameworkText(id);
    const LPCTSTR texts[] = {text1, text2, text3, text4};
    // text1 is counted without a look at it; the later ones are counted up to the first null. With
    // "a", null, "c" the count stays 1 and "c" is left out. The bound is tested first, so texts[4]
    // is not read.
    int count = 1;
    while (count < 4 && texts[count] != nullptr) ++count;
    CString result;
    AfxFormatStrings(result, format, texts, count);
    return result;
}
