#pragma once
// The application family's narrow texts (code page 932) as BSTRs and back, through the platform's one
// code-page conversion. A separate step from BSTR itself: the generator family converts UTF-8 (Bstr.h).

#include <string>
#include <string_view>

#include "com/Bstr.h"

namespace com {

// Byte sequences that code page 932 does not define become U+30FB; null when it cannot allocate.
BSTR bstrFromAnsi(std::string_view text);
// Characters that code page 932 cannot show become '?'. The whole BSTR is converted, NULs included.
std::string ansiFromBstr(BSTR text);

}  // namespace com
