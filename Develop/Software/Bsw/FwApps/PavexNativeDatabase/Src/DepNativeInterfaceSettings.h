#pragma once
// The AV generator's colour-format coupling of the component and VGA outputs.

#include "InterfaceColorRule.h"

class DepNativeInterfaceSettings : public InterfaceColorRule {};
