#pragma once
// Which text of Devolux's own table captions each property id.

#include "win32/WinTypes.h"

// 0 for an id without a caption (2050 and ids outside the table).
UINT propertyCaptionId(int id);
