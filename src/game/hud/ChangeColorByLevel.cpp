#include "game/hud/ChangeColorByLevel.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Colors.h"
#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

namespace hexward {
namespace {

constexpr float kSaturation = 0.96f;
// A smaller change of hue waits until later waves have added to it.
constexpr float kLeastStepDegrees = 10;

}  // namespace

void ChangeColorByLevel::Load(const Fields& fields) {
    fields.Require("startColor", startColor);
}

void ChangeColorByLevel::Start() {
    backdrop = Object().Get<Backdrop>();
    GameEvents::wave.Subscribe(*this, [this](const WaveDTO& wave) { OnWave(wave); });
    Mat().SetColor("_ColorTo0", startColor);
}

void ChangeColorByLevel::OnWave(const WaveDTO& wave) {
    if (wave.isFreeTime || wave.allWaves <= 0) return;

    const int step = (360 - H) / wave.allWaves;
    const auto degrees = static_cast<float>(H + step * wave.actualWave);
    // Rounded, or the way through red, green and blue would decide a step of exactly the least size.
    const float degreesNow = std::round(360 * ToHsv(Mat().GetColor("_ColorTo0")).hue);
    if (degrees - degreesNow <= kLeastStepDegrees) return;
    Run(*this, Blend(ToRgb({degrees / 360, kSaturation, 1}), std::trunc(wave.durationSeconds)));
}

Task<> ChangeColorByLevel::Blend(Color target, float seconds) {
    Mat().SetFloat("_WaveProgress", 0);
    Mat().SetColor("_ColorTo1", target);
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Clock::Get().DeltaTime();
        Mat().SetFloat("_WaveProgress", elapsed / seconds);
        co_await NextFrame();
    }
    Mat().SetColor("_ColorTo0", target);
}

}  // namespace hexward
