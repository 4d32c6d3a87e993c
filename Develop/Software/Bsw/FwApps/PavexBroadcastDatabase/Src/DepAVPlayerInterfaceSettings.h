#pragma once
// The AV player's colour-format coupling of the component and VGA outputs.

#include "InterfaceColorRule.h"

class DepAVPlayerInterfaceSettings : public InterfaceColorRule {};
