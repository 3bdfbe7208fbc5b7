#pragma once

#include <stdexcept>
#include <string>

namespace orbisk {

// The one error type of the program. Raised by the number conversions, the
// bitmap loader and the pixel rounding; shown by the guard around every
// event handler. The message is UTF-8 and may contain what the user typed.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace orbisk
