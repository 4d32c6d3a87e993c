#pragma once
// The "Standalone Configuration" dialog (17015): the settings the instrument uses on its own.

#include "win32/WinTypes.h"

class CWnd;
class ZeltVaro40;

namespace zeltvaro40 {

class COptionVaro40Dlg {
public:
    explicit COptionVaro40Dlg(CWnd* parent = nullptr);

    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }

    // IDOK, IDCANCEL, or the error code of a read that failed while opening.
    INT_PTR DoModal();

private:
    CWnd* m_parent;
    ZeltVaro40* m_sensor = nullptr;
};

}  // namespace zeltvaro40
