/*
 * Moves, scales, turns and fades UI rectangles through named states, each a set of timed tracks
 * read from data. Load builds and checks the states, Play picks one and shows its first frame, and
 * Update advances the clock, redraws and calls the state's onEnd when it runs out. The Require
 * methods let other code test the authored states without playing them. Those that pose the
 * targets for such a test put them back afterwards.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Clock.h"
#include "engine/data/Bounded.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace hexward {
namespace {

// Longer than any look needs, and far from what a float loses count of.
constexpr float kLongestSeconds = 24 * 60 * 60;

// A single number fills both halves, so 0.5 scales evenly as (0.5, 0.5). Rotation and opacity use
// the first half alone.
Vec2 NumberOrPair(const Data& data, float low, float high) {
    return data.IsNumber() ? Vec2{Within<float>(data, low, high)} : Within<Vec2>(data, low, high);
}

}  // namespace

void Animator::Track::Show(float time) const {
    if (!target) return;
    // With delay 0.5 and seconds 2, time 1.5 gives a share of 0.5. A track of no length would
    // divide by zero, so it jumps from 0 to 1 at its delay.
    const float share = seconds > 0 ? (time - delay) / seconds : static_cast<float>(time >= delay);
    const Vec2 value = glm::mix(from, to, Eased(ease, share));
    switch (property) {
        case AnimatedProperty::Position: target->anchoredPosition = value; break;
        case AnimatedProperty::Scale: target->Object().scale = {value, 1}; break;
        case AnimatedProperty::Rotation: target->Object().rotation = RotationAboutZ(value.x); break;
        case AnimatedProperty::Opacity: target->opacity = value.x; break;
    }
}

void Animator::Load(const Fields& fields) {
    fields.Require("states", authored);
    for (const auto& [name, state] : authored->Members()) states.emplace(name, LoadState(fields, state));
    fields.Read("play", firstState);
    if (!firstState.empty() && !states.contains(firstState)) fields.Find("play")->Fail("there is no such state");
}

Animator::State Animator::LoadState(const Fields& fields, const Data& data) const {
    State state;
    for (const Data& item : data["tracks"].Items()) {
        const Track& track = state.tracks.emplace_back(LoadTrack(fields, item));
        // The state lasts until its latest track ends: 0.2 + 0.5 and 0.6 + 0.3 make 0.9.
        state.seconds = std::max(state.seconds, track.delay + track.seconds);
    }
    // ShowCurrent and Settle rely on this order. Being stable, it lets the later in the file win
    // between equal delays.
    std::ranges::stable_sort(state.tracks, {}, &Track::delay);
    data.Read("loop", state.loop);
    // Update takes the time modulo this length, which zero would turn into NaN.
    if (state.loop && state.seconds <= 0) data.Fail("a loop must take some time");
    if (const auto onEnd = data.Find("onEnd")) fields.Resolve(*onEnd, state.onEnd);
    return state;
}

Animator::Track Animator::LoadTrack(const Fields& fields, const Data& data) const {
    Track track{.target = Object().Find<UiRect>()};
    // The animator's own rectangle is the default; a target must be named where there is none.
    if (!track.target || data.Find("target")) fields.Resolve(data["target"], track.target);
    data.Require("property", track.property);
    // Seen through, or lost off the canvas, whatever the rest of the file says.
    const bool isOpacity = track.property == AnimatedProperty::Opacity;
    const float low = isOpacity ? 0 : -kFarthestOnCanvas;
    const float high = isOpacity ? 1 : kFarthestOnCanvas;
    track.from = NumberOrPair(data["from"], low, high);
    track.to = NumberOrPair(data["to"], low, high);
    // One that stays where it starts moves nothing, and one that stays seen through hides its target for good.
    if (track.from == track.to) data.Fail("expected a track whose \"from\" and \"to\" differ");
    track.seconds = Within<float>(data["seconds"], 0, kLongestSeconds);
    ReadWithin(data, "delay", track.delay, 0, kLongestSeconds);
    data.Read("ease", track.ease);
    return track;
}

void Animator::RequireState(std::string_view name) const {
    if (states.contains(name)) return;
    if (authored) authored->Fail(fmt::format("there is no state \"{}\", which the game plays", name));
    throw std::runtime_error("the animator has no state \"" + std::string(name) + "\"");
}

void Animator::RequireEnding(std::string_view name, std::string_view behaviour, std::string_view operation) const {
    RequireState(name);
    if (states.find(name)->second.onEnd.Calls(behaviour, operation)) return;
    (*authored)[name].Fail(
        fmt::format("expected \"onEnd\" to call {}.{}, which the game waits for", behaviour, operation));
}

// One entry for each living target, however many tracks share it, holding how it looks now.
std::vector<Animator::Look> Animator::Looks() const {
    std::vector<Look> looks;
    for (const auto& [name, state] : states) {
        for (const Track& track : state.tracks) {
            if (!track.target ||
                std::ranges::any_of(looks, [&](const Look& look) { return look.target.Get() == track.target.Get(); }))
                continue;
            const UiRect& rect = *track.target;
            looks.push_back({.target = track.target,
                             .position = rect.anchoredPosition,
                             .scale = rect.Object().scale,
                             .rotation = rect.Object().rotation,
                             .opacity = rect.opacity});
        }
    }
    return looks;
}

void Animator::Restore(const std::vector<Look>& looks) {
    for (const Look& look : looks) {
        if (!look.target) continue;
        look.target->anchoredPosition = look.position;
        look.target->Object().scale = look.scale;
        look.target->Object().rotation = look.rotation;
        look.target->opacity = look.opacity;
    }
}

// Poses the targets as the state leaves them, without touching what is playing or calling onEnd.
void Animator::Settle(std::string_view name) const {
    RequireState(name);
    const State& state = states.find(name)->second;
    // In the order of their delays, so that of several on one property the last to begin decides, as in play.
    for (const Track& track : state.tracks) track.Show(state.seconds);
}

// Settles `done` and then `undoing`, and compares each target with how it looked before. Both
// calls to Looks walk the same unchanged states, so entries pair up by index. The looks are
// restored before comparing, so that a failure leaves nothing moved.
void Animator::RequireUndoing(std::string_view undoing, std::string_view done) const {
    RequireState(undoing);
    const auto before = Looks();
    Settle(done);
    Settle(undoing);
    const auto after = Looks();
    Restore(before);
    const auto near = [](auto a, auto b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), decltype(a)(1e-3f))); };
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Look& was = before[i];
        const Look& is = after[i];
        if (near(was.position, is.position) && near(was.scale, is.scale) &&
            near(glm::vec4(was.rotation.x, was.rotation.y, was.rotation.z, was.rotation.w),
                 glm::vec4(is.rotation.x, is.rotation.y, is.rotation.z, is.rotation.w)) &&
            std::abs(was.opacity - is.opacity) <= 1e-3f) {
            continue;
        }
        (*authored)[undoing].Fail(fmt::format("expected it to leave \"{}\" as it was before \"{}\"{}",
                                              was.target->Object().name, done, was.target->Object().Makers()));
    }
}

void Animator::OnCreate() {
    if (!firstState.empty()) Play(firstState);
}

void Animator::Play(std::string_view name) {
    const auto found = states.find(name);
    if (found == states.end()) throw std::runtime_error("the animator has no state \"" + std::string(name) + "\"");
    // A state still playing is dropped here without its onEnd being called.
    current = &found->second;
    time = 0;
    ShowCurrent();
}

// Of several tracks on one property, the last that has begun decides; before any has, the first does.
void Animator::ShowCurrent() const {
    const auto& tracks = current->tracks;
    // Tracks yet to begin are written backwards, so the earliest lands last; those begun then
    // overwrite them in order. With delays 0.2 and 1 on one property, the first decides at 0.5 and
    // the second at 1.2.
    for (auto track = tracks.rbegin(); track != tracks.rend() && track->delay > time; ++track) track->Show(time);
    for (auto track = tracks.begin(); track != tracks.end() && track->delay <= time; ++track) track->Show(time);
}

void Animator::Update() {
    if (!current) return;
    time += Clock::Get().UnscaledDeltaTime();
    // Keeps the overshoot: 2.3 in a loop of 2 goes on from 0.3. The result stays below the length,
    // so a loop never reaches its onEnd.
    if (current->loop) time = std::fmod(time, current->seconds);
    ShowCurrent();
    // Cleared before the call, since onEnd may play another state, which clearing afterwards would
    // wipe out.
    if (time >= current->seconds) std::exchange(current, nullptr)->onEnd();
}

}  // namespace hexward
