// Plays named animations, authored in data, on the objects of an interface. It counts unscaled time.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Easing.h"
#include "engine/ui/UiRect.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hexward {

enum class AnimatedProperty { Position, Scale, Rotation, Opacity };

constexpr auto EnumNames(AnimatedProperty) {
    return Names("position", "scale", "rotation", "opacity");
}

class Animator : public Behaviour {
public:
    // From its beginning, in place of the state that was playing. Throws for an unknown name.
    void Play(std::string_view name);
    // Throws, naming the file that holds the states, unless there is one of that name. For the fields of those that
    // play it, so that a state that was left out is told of as the file loads and not as the player waits for it.
    void RequireState(std::string_view name) const;
    // The same, for a state whose end must call that operation, as one that waits for the state to end needs.
    void RequireEnding(std::string_view name, std::string_view behaviour, std::string_view operation) const;

    // How the objects that its tracks move stand, to be put back after a look at where its states leave them.
    struct Look {
        Ref<UiRect> target;
        Vec2 position{0};
        Vec3 scale{1};
        Quat rotation = kNoRotation;
        float opacity = 1;
    };
    std::vector<Look> Looks() const;
    static void Restore(const std::vector<Look>& looks);
    // Puts its objects where the state leaves them when it has played to its end, and plays nothing.
    void Settle(std::string_view name) const;
    // Throws, naming the file that holds the states, unless `undoing`, played after `done`, leaves every object as it
    // was before: a screen that its close does not bring back shuts the player out of what was there.
    void RequireUndoing(std::string_view undoing, std::string_view done) const;

private:
    struct Track {
        Ref<UiRect> target;
        AnimatedProperty property = AnimatedProperty::Position;
        Vec2 from{0};
        Vec2 to{0};
        float delay = 0;
        float seconds = 0;
        Ease ease = Ease::linear;

        void Show(float time) const;
    };

    struct State {
        std::vector<Track> tracks;
        float seconds = 0;
        bool loop = false;
        Operation onEnd;
    };

    void Load(const Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    Track LoadTrack(const Fields& fields, const Data& data) const;
    State LoadState(const Fields& fields, const Data& data) const;
    void ShowCurrent() const;

    std::map<std::string, State, std::less<>> states;
    std::optional<Data> authored;
    std::string firstState;
    const State* current = nullptr;
    float time = 0;
};

}  // namespace hexward
