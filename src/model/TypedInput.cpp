#include "model/TypedInput.h"

#include <string>

#include "core/Error.h"
#include "core/Numbers.h"

namespace orbisk {

namespace {
bool EndsInDecimalSeparator(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.ends_with(DecimalSeparator());
}

// The two boxes as they stand; whatever the reading would write back is
// noted, not written.
class TypedTexts : public InputControls {
public:
    TypedTexts(std::string_view count, std::string_view length, int angle)
        : count_(count), length_(length), angle_(angle)
    {
    }
    bool corrected() const { return corrected_; }

    std::string CountText() const override { return count_; }
    void SetCountText(const std::string&) override { corrected_ = true; }
    std::string LengthText() const override { return length_; }
    void SetLengthText(const std::string&) override { corrected_ = true; }
    int AnglePosition() const override { return angle_; }
    void ShowCountMessage(const std::string&) override { corrected_ = true; }

private:
    std::string count_;
    std::string length_;
    int angle_;
    bool corrected_ = false;
};
} // namespace

std::optional<ChainInputs> ReadAsTyped(std::string_view countText, std::string_view lengthText, int angle)
{
    if (EndsInDecimalSeparator(countText) || EndsInDecimalSeparator(lengthText))
        return std::nullopt;
    TypedTexts texts(countText, lengthText, angle);
    try {
        const ChainInputs inputs = ReadChainInputs(texts);
        if (texts.corrected())
            return std::nullopt;
        return inputs;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace orbisk
