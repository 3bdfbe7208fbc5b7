// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "core/Translatable.h"

namespace orbisk {

// What the input rules need of the main window: the two texts, the slider and
// the reaction to a count above the limit. Keeps the rules testable without
// windows; the main window implements it on its real controls.
class InputControls {
public:
    virtual ~InputControls() = default;
    virtual std::string CountText() const = 0;
    virtual void SetCountText(const std::string& text) = 0;
    virtual std::string LengthText() const = 0;
    virtual void SetLengthText(const std::string& text) = 0;
    virtual int AnglePosition() const = 0;
    // Repaint the whole window at once, then show the message in Label4.
    virtual void ShowCountMessage(const std::string& message) = 0;
};

// Copies of the two texts and the angle, for reading the inputs as the
// refresh would without touching the window: corrections and the count
// message are noted here, never shown.
class CopiedInputs : public InputControls {
public:
    CopiedInputs(std::string_view count, std::string_view length, int angle)
        : count_(count), length_(length), angle_(angle)
    {
    }
    bool corrected() const { return corrected_; }

    std::string CountText() const override { return count_; }
    void SetCountText(const std::string& text) override { count_ = text; corrected_ = true; }
    std::string LengthText() const override { return length_; }
    void SetLengthText(const std::string& text) override { length_ = text; corrected_ = true; }
    int AnglePosition() const override { return angle_; }
    void ShowCountMessage(const std::string&) override { corrected_ = true; }

private:
    std::string count_;
    std::string length_;
    int angle_;
    bool corrected_ = false;
};

// German; the window shows it translated under the context of the errors.
inline constexpr std::string_view CountAboveLimitMessage =
    QT_TRANSLATE_NOOP("orbisk::Error", "Bitte Geben sie eine Zahl zwischen 1 und 6 ein");

struct ChainInputs {
    Extended Count = 0;
    Extended Length = 0;
    Extended AngleDegrees = 0;
};

struct SweepInputs {
    Extended Count = 0;
    Extended Length = 0;
};

// The refresh's reading and correction of count, angle and length.
ChainInputs ReadChainInputs(InputControls& controls);

// The sweep's own reading: no length limit, no repaint, no message.
SweepInputs ReadSweepInputs(InputControls& controls);

} // namespace orbisk
