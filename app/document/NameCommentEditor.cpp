/*
 * Keeps one installed dialog function and runs it on copies, so that the caller's strings change
 * only after a confirmed edit.
 */
#include "NameCommentEditor.h"

namespace {

NameCommentEditFunction& Editor() {
    // Built on first use, so it exists however early the editor is installed.
    static NameCommentEditFunction editor;
    return editor;
}

}  // namespace

void SetNameCommentEditor(NameCommentEditFunction editor) { Editor() = std::move(editor); }

bool EditNameAndComment(CString& name, CString& comment) {
    const NameCommentEditFunction& editor = Editor();
    if (!editor) return false;
    CString editedName = name;
    CString editedComment = comment;
    if (!editor(editedName, editedComment)) return false;
    name = editedName;
    comment = editedComment;
    return true;
}
