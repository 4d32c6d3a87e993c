#pragma once
// The framework's constants: set up before the application hands over its key tables, released when the
// front panel goes. While they are set up, key events are dispatched by the tables (QELKeys).

class QELConst {
public:
    // Installs the key dispatch on the application; nothing without an application object, and nothing
    // more when it is installed already.
    static void initialize();
    // Removes the key dispatch again; the tables handed over stay.
    static void cleanUp();
};
