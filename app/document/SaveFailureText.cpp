/*
 * Builds the message from a fixed sentence with the path and, when ReasonOf finds one, a reason
 * after it.
 */
#include "SaveFailureText.h"

#include "mfc/CArchiveException.h"
#include "mfc/CException.h"
#include "mfc/CFileException.h"

namespace {

// Every failed save begins with the word the program has always shown.
constexpr const char* kSaveError = "Error";

CString ReasonOf(CException* error) {
    if (error == nullptr) return CString();
    // File errors with a plain cause get their own sentence; other causes and other exceptions
    // fall through to the exception's own message.
    if (const auto* file = dynamic_cast<const CFileException*>(error)) {
        switch (file->m_cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath: return "Its folder does not exist.";
        case CFileException::accessDenied: return "Writing there is not allowed.";
        case CFileException::diskFull: return "The disk is full.";
        default: break;
        }
    }
    // Starts empty, so that an exception that supplies no message yields no reason.
    char text[512] = "";
    error->GetErrorMessage(text, sizeof text);
    return text;
}

}  // namespace

CString SaveFailureText(const CString& path, CException* error) {
    CString text;
    text.Format("%s: the document could not be saved as %s.", kSaveError, path.GetString());
    const CString reason = ReasonOf(error);
    // With a full disk the text ends "saved as a.lmd. The disk is full."
    if (!reason.IsEmpty()) text += " " + reason;
    return text;
}
