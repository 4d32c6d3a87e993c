#pragma once
// Units and decimals of the numbers the commands exchange with the database.

#include <cstdint>

// The database's text of a unit suffix id of the command tree (1 BIT ... 23 SAMPLES); some are empty.
// Null for an id outside 1 to 23.
const char* UnitTextFromSuffix(std::uint32_t suffixId);

// Decimals that show a value of this increment: 0 from 1 on, else the first n with incr >= 10^-n, at
// most 15.
int DecimalsFromIncrement(double incr);
