#include "model/Inputs.h"

namespace orbisk {

namespace {

constexpr Extended CountLimit = 6;
constexpr Extended LengthLimit = 10;

} // namespace

ChainInputs ReadChainInputs(InputControls& controls)
{
    ChainInputs inputs;

    std::string countText = controls.CountText();
    if (countText.empty()) {
        countText = "0";
        controls.SetCountText(countText);
    }
    inputs.Count = StrToFloat(countText);
    if (inputs.Count > CountLimit) {
        controls.ShowCountMessage(std::string(CountAboveLimitMessage));
        controls.SetCountText("6");
        inputs.Count = CountLimit;
    }

    inputs.AngleDegrees = controls.AnglePosition();

    // An empty or plain "0" length would draw nothing; other spellings of zero
    // stay as typed.
    std::string lengthText = controls.LengthText();
    if (lengthText.empty() || lengthText == "0") {
        lengthText = "1";
        controls.SetLengthText(lengthText);
    }
    inputs.Length = StrToFloat(lengthText);
    if (inputs.Length > LengthLimit) {
        inputs.Length = LengthLimit;
        controls.SetLengthText("10");
    }
    return inputs;
}

SweepInputs ReadSweepInputs(InputControls& controls)
{
    SweepInputs inputs;

    std::string countText = controls.CountText();
    if (countText.empty()) {
        countText = "0";
        controls.SetCountText(countText);
    }
    inputs.Count = StrToFloat(countText);
    // Quietly: the sweep runs without a repaint in between.
    if (inputs.Count > CountLimit) {
        controls.SetCountText("6");
        inputs.Count = CountLimit;
    }

    std::string lengthText = controls.LengthText();
    if (lengthText.empty()) {
        lengthText = "0";
        controls.SetLengthText(lengthText);
    }
    inputs.Length = StrToFloat(lengthText);
    return inputs;
}

} // namespace orbisk
