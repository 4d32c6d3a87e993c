#pragma once
// Where the item model gets the display text of an instrument property value: the application's
// instrument control, which the application hands over once it has created it. Until it does, or when
// it is gone, the texts stored with the records stand.

#include <functional>

#include "mfc/CString.h"

// Fills text with the display text of property id at value; false, the text left alone, while the source
// has no instrument control to ask.
using PropertyStatusFunction = std::function<bool(int id, int value, CString& text)>;

void SetPropertyStatusSource(PropertyStatusFunction source);
// False without a source, or when the source cannot answer; the text is left alone then.
bool GetPropertyStatusText(int id, int value, CString& text);
