#pragma once
// The white-to-black strip beside the first item's axis, one grey per row.

#include "framework/GraphElement.h"

namespace zovaroxy {

class CLightnessBar : public graphfw::CGraphElement {
public:
    void Draw(CDC* pDC) override;
};

}  // namespace zovaroxy
