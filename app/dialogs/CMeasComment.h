#pragma once
// Names and comments of the data a document adds or renames. New data of a kind with automatic naming
// are named from the kind's template and running number without asking; otherwise, and when the document
// refused a name as taken, the name-and-comment dialog asks, and its naming settings go back into the
// document's settings.

#include "NameCommentEditor.h"
#include "mfc/CString.h"

class CSerializeData;

class CMeasComment {
public:
    CMeasComment() = default;
    ~CMeasComment() = default;

    // Command 10305 names a target, any other a sample. On entry the name is the caller's base name and
    // the comment its comment; number is the running number of the proposal "name + number (date)".
    // False when the person cancelled.
    bool MakeNameAndComment(CSerializeData& settings, int commandId, int number, CString& name, CString& comment,
                            bool firstTry);
    // The name and comment of existing data; false (both unchanged) on Cancel.
    bool EditNameAndComment(CString& name, CString& comment);

private:
    // The template with its placeholders replaced (the local time read once), cut to 64 characters after message 11172.
    static CString ExpandTemplate(const CString& nameTemplate, int number);
    // Takes the kind's counter for a new name and advances it (999 is followed by 0).
    static int TakeCounter(CSerializeData& settings, bool target);
};

// The editor the application installs for the model (SetNameCommentEditor): the dialog of
// CMeasComment::EditNameAndComment.
NameCommentEditFunction MeasCommentEditor();
