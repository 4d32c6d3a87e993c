#pragma once
// The application's pointer to a measuring dialog, set for exactly the dialog's lifetime so that the
// measurements of the instrument control find the dialog while it is shown.

#include "CLumetraApp.h"

template <typename Dialog>
class CurrentMeasuringDialog {
public:
    CurrentMeasuringDialog(Dialog* CLumetraApp::*slot, Dialog& dialog) : m_slot(slot) {
        if (CLumetraApp* app = GetLumetraApp()) app->*m_slot = &dialog;
    }
    ~CurrentMeasuringDialog() {
        if (CLumetraApp* app = GetLumetraApp()) app->*m_slot = nullptr;
    }
    CurrentMeasuringDialog(const CurrentMeasuringDialog&) = delete;
    CurrentMeasuringDialog& operator=(const CurrentMeasuringDialog&) = delete;

private:
    Dialog* CLumetraApp::*m_slot;
};
