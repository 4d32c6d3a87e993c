// The scripted person's hand on grid controls of a dialog.

#include <string>

#include "ui/GridInput.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"

namespace ui {

namespace {

// Row comes before column in the step's name: cellName(5, 2, 3) gives "cell 2,3 of 5".
std::string cellName(int id, DWORD row, DWORD col) {
    return "cell " + std::to_string(row) + "," + std::to_string(col) + " of " + std::to_string(id);
}

}  // namespace

DialogScript& DialogScript::clickCell(int gridId, DWORD row, DWORD col) {
    // The lambda looks the grid up by its id when the step runs, because the dialog's window is
    // known only then. The ui:: prefix is needed: the plain name would find this member function
    // instead.
    return add("click " + cellName(gridId, row, col),
               [gridId, row, col](HWND d) { return ui::clickCell(findControl(d, gridId), row, col); });
}

DialogScript& DialogScript::selectRows(int gridId, DWORD first, DWORD last) {
    return add("select rows " + std::to_string(first) + " to " + std::to_string(last) + " of " + std::to_string(gridId),
               [gridId, first, last](HWND d) { return ui::selectRows(findControl(d, gridId), first, last); });
}

DialogScript& DialogScript::typeInCell(int gridId, DWORD row, DWORD col, std::string characters) {
    return add("type into " + cellName(gridId, row, col), [gridId, row, col, characters](HWND d) {
        // The characters are captured by value, so the step keeps its own text after this call has
        // returned.
        return ui::typeInCell(findControl(d, gridId), row, col, characters);
    });
}

}  // namespace ui
