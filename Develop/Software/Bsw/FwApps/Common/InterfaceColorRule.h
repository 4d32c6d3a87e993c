#pragma once
// Keeps the colour formats of the component and the VGA outputs equal: the component colour leads, and a
// VGA colour it does not allow is set back to it. Each plug-in exports it under its own name.

#include "CDepFunction.h"

class InterfaceColorRule : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
