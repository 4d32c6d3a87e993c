/*
 * Gives tests the private fields and methods of Devolux through static functions that take the
 * control by reference and keep no state. It depends on Devolux granting access to this struct by
 * name, so renaming it breaks the build.
 */
#pragma once
// The tests' way to the private parts of Devolux.

#include "Devolux.h"

struct DevoluxTestAccess {
    // The pointer is borrowed: the control deletes its drivers when it is destroyed.
    static AbstractSensorStrategy* strategy(Devolux& control) { return control.m_strategy; }
    static int instrumentCode(const Devolux& control) { return control.m_instrumentCode; }
    static int measurementType(const Devolux& control) { return control.m_measurementType; }
    static std::int64_t whiteCalibrationTime(const Devolux& control) { return control.m_whiteCalibrationTime; }
    static bool connected(const Devolux& control) { return control.m_connected; }
    static void setWhiteCalibrationTime(Devolux& control, std::int64_t seconds) {
        control.m_whiteCalibrationTime = seconds;
    }
    static void createPropertyMap(Devolux& control, InstrumentId& id, SetupStatus& status,
                                  std::vector<PropertyMap>& rows, int mode) {
        control.createPropertyMap(id, status, rows, mode);
    }
    static CString warningString(Devolux& control, int code) {
        // Starts empty, so a code that yields no text returns an empty string.
        CString text;
        control.getWarningString(code, text);
        return text;
    }
};
