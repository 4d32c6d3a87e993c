#pragma once
// A response travels as one line: its line feed ends it for the client. A handler's answer may still hold
// line breaks or other control characters, in a string it read from a file or a database; outside the
// data of definite-length blocks they become blanks, so that the client's next answer stays its own.

#include <string>

void ScpiKeepResponseOnOneLine(std::string& response);
