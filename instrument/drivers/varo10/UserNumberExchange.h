#pragma once
// Dialog data exchange of a decimal number in the user's own format: shown with a fixed number of decimals
// and the user's decimal separator, read back only as a whole number text in that format.

class CDataExchange;

namespace zeltvaro10 {

// Loading shows the value with `decimals` decimals. Saving reads the text; a text that is no number, or a
// number outside minimum to maximum, shows the framework's prompt and fails the exchange with the value
// unchanged. A number read is written back with `decimals` decimals.
void exchangeUserNumber(CDataExchange* pDX, int controlId, double& value, double minimum, double maximum,
                        int decimals);

}  // namespace zeltvaro10
