// Shows the frame rate, now and on average, when the settings ask for it.
#pragma once

#include "engine/ui/Label.h"

#include <array>

namespace hexward {

class FpsController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;

    Ref<Label> actual;
    Ref<Label> avg;
    std::size_t framesPassed = 0;
    std::array<float, 150> LastFps{};
};

}  // namespace hexward
