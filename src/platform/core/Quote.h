#pragma once

#include <string>
#include <string_view>

namespace kr {

// A name or a value as a message shows it: control characters as \xNN, so
// a file name holding a newline or an escape cannot split the line or work
// the terminal.
std::string escaped(std::string_view text);

// The same in single quotes, as messages quote names and values (not
// std::quoted, which leaves control characters as they are).
std::string quote(std::string_view text);

// A JSON string of `text`: quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

}  // namespace kr
