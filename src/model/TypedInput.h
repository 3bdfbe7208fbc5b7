#pragma once

#include <string_view>

namespace orbisk {

// Whether the count and length texts can be read while the user is still
// typing: both are numbers, neither ends in the decimal separator (the
// decimals are still to come), and the length is not the plain "0" that the
// refresh would replace under the user's fingers (typing "0,5" would end as
// "1,5").
bool ReadyWhileTyping(std::string_view countText, std::string_view lengthText);

} // namespace orbisk
