#include "model/TypedInput.h"

#include "core/Error.h"
#include "core/Numbers.h"

namespace orbisk {

namespace {
bool IsNumberWhileTyping(std::string_view text)
{
    try {
        StrToFloat(text);
    } catch (const Error&) {
        return false;
    }
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return !text.ends_with(DecimalSeparator());
}
} // namespace

bool ReadyWhileTyping(std::string_view countText, std::string_view lengthText)
{
    return IsNumberWhileTyping(countText) && IsNumberWhileTyping(lengthText) && lengthText != "0";
}

} // namespace orbisk
