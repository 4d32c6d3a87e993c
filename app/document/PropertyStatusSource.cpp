#include "PropertyStatusSource.h"

namespace {

// Set and read on the user-interface thread only, like every document object.
PropertyStatusFunction& Source() {
    static PropertyStatusFunction source;
    return source;
}

}  // namespace

void SetPropertyStatusSource(PropertyStatusFunction source) { Source() = std::move(source); }

bool GetPropertyStatusText(int id, int value, CString& text) {
    const PropertyStatusFunction& source = Source();
    return source && source(id, value, text);
}
