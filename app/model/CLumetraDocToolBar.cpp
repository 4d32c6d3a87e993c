// The drawing-object toolbar follows the document that becomes active.

#include "CLumetraDoc.h"
#include "MainWindowDisplay.h"

void CLumetraDoc::UpdateDrawObjToolBar() {
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        display->ShowDrawObjToolBar(ProfileInt("ViewEditMode", 0) == 1 && m_settings.IsEditMode());
    }
}
