#pragma once
// The modal name-and-comment dialog through which the person frees a name that is taken: the
// application installs it at start-up. Without one the edit counts as cancelled, so that nothing is ever
// stored under a name the person did not choose.

#include <functional>

#include "mfc/CString.h"

// True with the edited name and comment; false (both unchanged) when the person cancelled.
using NameCommentEditFunction = std::function<bool(CString& name, CString& comment)>;

void SetNameCommentEditor(NameCommentEditFunction editor);
bool EditNameAndComment(CString& name, CString& comment);
