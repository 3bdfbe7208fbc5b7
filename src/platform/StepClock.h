// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include <QTimer>

namespace orbisk {

// What paces a run of steps, one step per tick. The window's own is a timer
// on the event loop, so the program takes input between steps; tests tick
// by hand.
class StepClock {
public:
    virtual ~StepClock() = default;
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

    void onTick(std::function<void()> step) { step_ = std::move(step); }

protected:
    void tick()
    {
        if (running() && step_)
            step_();
    }

private:
    std::function<void()> step_;
};

class TimerClock : public StepClock {
public:
    TimerClock()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start(std::chrono::milliseconds interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace orbisk
