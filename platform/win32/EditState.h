#pragma once
// Inside the platform only: the edit control's state and what its sources share. The text is bytes of the
// system code page; positions are byte offsets that always fall on a character's start, and a line break
// ("\r\n") counts as one step of the caret.

#include <cstddef>
#include <string>
#include <vector>

#include "win32/ControlMessages.h"
#include "win32/GdiTypes.h"

namespace win32::detail {

struct EditState {
    std::string text;
    // The selection runs from the anchor to the caret; the caret is its moving end.
    std::size_t anchor = 0;
    std::size_t caret = 0;
    std::size_t limit = static_cast<std::size_t>(kEditDefaultLimit);
    bool modified = false;
    char passwordChar = 0;
    // Pixels of the lines scrolled off to the left, and the first line shown.
    int scrollX = 0;
    int firstLine = 0;
    // The left button went down in the edit and drags the caret until it comes up.
    bool selecting = false;

    std::size_t selectionStart() const { return anchor < caret ? anchor : caret; }
    std::size_t selectionEnd() const { return anchor < caret ? caret : anchor; }
};

// One line as shown: the bytes from start up to end (before a line break), the next line starting at next.
struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

DWORD editStyle(HWND hwnd);
bool isMultiLine(HWND hwnd);
// The text in the letter case ES_UPPERCASE or ES_LOWERCASE asks for.
std::string casedText(HWND hwnd, std::string text);

// The character steps of the text: a line break is one step, a double-byte character is one.
std::size_t nextPosition(const std::string& text, std::size_t at);
std::size_t previousPosition(const std::string& text, std::size_t at);

// The rectangle the text is laid out in (client coordinates): inside the border, with a pixel's margin.
RECT formatRect(HWND hwnd);
// The whole lines the formatting rectangle shows (at least one).
int visibleLines(HWND hwnd);
// The lines as shown: split at line breaks and, in a multi-line edit without ES_AUTOHSCROLL, wrapped at
// word starts to the width of the formatting rectangle.
std::vector<EditLine> layOutLines(const EditState& state, HWND hwnd);
// The index of the line that holds the position (a position where a wrapped line ends belongs to the next).
std::size_t lineOf(const std::vector<EditLine>& lines, std::size_t position);
// The width of the text between two positions of one line as shown (password characters counted).
int widthBetween(const EditState& state, HWND hwnd, std::size_t from, std::size_t to);
// Where a position shows (client coordinates of its left edge, top of its line).
POINT pointOf(const EditState& state, HWND hwnd, const std::vector<EditLine>& lines, std::size_t position);
// The position nearest to a point (client coordinates), on the line under it or the nearest line.
std::size_t positionAt(const EditState& state, HWND hwnd, const std::vector<EditLine>& lines, POINT point);
// The start of the character under a point (on the line under it or the nearest line); past the end of
// a line, its last character.
std::size_t characterAt(const EditState& state, HWND hwnd, POINT point);
// Scrolls so that the caret shows inside the formatting rectangle; true when anything moved.
bool scrollToCaret(EditState& state, HWND hwnd);
// The first line shown, kept within the text, and the vertical scroll bar of a multi-line edit that has one.
void updateVerticalScroll(EditState& state, HWND hwnd);

// The input of a person: typed characters, keys, the mouse and the clipboard (EditInput.cpp).
void typeCharacter(EditState& state, HWND hwnd, char ch);
void pressKey(EditState& state, HWND hwnd, WPARAM key);
void pressButton(EditState& state, HWND hwnd, POINT point, bool extend);
void dragTo(EditState& state, HWND hwnd, POINT point);
void selectWordAt(EditState& state, HWND hwnd, POINT point);
void copySelection(const EditState& state, HWND hwnd);
void cutSelection(EditState& state, HWND hwnd);
void clearSelection(EditState& state, HWND hwnd);
void paste(EditState& state, HWND hwnd);
// Puts `insert` in place of the selection, cut to the limit (with EN_MAXTEXT); false when nothing changed.
bool replaceSelection(EditState& state, HWND hwnd, std::string insert);
// EN_UPDATE and EN_CHANGE after a change the person made.
void changed(EditState& state, HWND hwnd);

}  // namespace win32::detail
