// The time of the current frame. Game time follows the time scale; unscaled time runs through a pause.
#pragma once

#include "engine/core/Facility.h"

#include <cstdint>

namespace hexward {

class Clock : public Facility<Clock> {
public:
    // Takes effect from the next frame.
    float timeScale = 1;
    // The most frames a second that the real-time loop will run.
    int targetFrameRate = 60;

    void BeginFrame(float seconds) {
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
        ++frame;
    }

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    std::uint64_t Frame() const { return frame; }

private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    std::uint64_t frame = 0;
};

}  // namespace hexward
