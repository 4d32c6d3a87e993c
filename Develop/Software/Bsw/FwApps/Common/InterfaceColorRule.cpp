/*
 * Keeps two colour settings equal, with the component setting in the lead. A change there passes
 * its validity and value on to the VGA setting; a change of the VGA setting alone is carried back
 * if the component allows the value, and is otherwise undone.
 */
#include "InterfaceColorRule.h"

#include "RuleParameters.h"

namespace {

enum Reference : long { kComponentColor = 0, kVgaColor, kReferenceCount };

const char* const kReferenceNames[] = {"InterfaceSettingsComponentColor", "InterfaceSettingsVgaColor", ""};

}  // namespace

void InterfaceColorRule::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void InterfaceColorRule::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    CDbParEnumScalar component = par.Enum(kComponentColor);
    CDbParEnumScalar vga = par.Enum(kVgaColor);
    if (Changed(kComponentColor, kAnyChange)) {
        // Validity is copied for both values before the value itself, so the new value is already
        // allowed when it is set.
        for (long value : {1L, 0L}) vga.SetValidity(value, component.Validity(value));
        if (vga.Val() != component.Val()) {
            vga.SetVal(component.Val());
            return;
        }
    }
    if (Changed(kVgaColor, kAnyChange) && vga.Val() != component.Val()) {
        const long wanted = vga.Val();
        if (component.Validity(wanted)) {
            component.SetVal(wanted);
        } else {
            const long current = component.Val();
            // The value to return to is made valid first, as it may have been disabled for this
            // setting.
            vga.SetValidity(current, true);
            vga.SetVal(current);
        }
    }
}
