// Plays an effect on its object, from the start whenever it becomes active. See docs/effects.md.
#pragma once

#include "engine/core/Facility.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/EffectPlayer.h"
#include "engine/reactive/Subject.h"

namespace hexward {

class VisualEffect : public Drawable {
public:
    // The name of each timed event. None comes before the start step, so a listener may subscribe in its own.
    Subject<std::string_view> outputEvent;

    VisualEffect();

    void Restart();

    // A name that the effect lacks reads as zero, and setting it does nothing.
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4{value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetVector(std::string_view name, Vec3 value) { SetVector(name, Vec4{value, 0}); }
    void SetVector(std::string_view name, Vec4 value) { player.Set(name, value); }
    void SetSprite(std::string_view name, Sprite sprite) { player.Set(name, sprite); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const { return player.Get(name); }
    Sprite GetSprite(std::string_view name) const { return player.GetSprite(name); }

    const EffectPlayer& Player() const { return player; }
    // The field that chose the effect, by its file or in place. A user that needs more of the effect than it has blames
    // that field as well.
    const std::optional<Data>& EffectField() const { return effectField; }

    void Draw(DrawList& list) const override { Draw(list, 1, 1); }
    // `density` is the share of the particles to show.
    void Draw(DrawList& list, float density, float opacity) const;

private:
    friend class VisualEffects;

    struct Binding {
        std::string parameter;
        Ref<SceneObject> object;
    };

    void Load(const Fields& fields) override;
    void OnActivate() override;
    void Start() override;
    void PublishDueEvents();

    EffectPlayer player;
    std::optional<Data> effectField;
    std::vector<Binding> bindings;
    bool listed = false;
};

// The clock of all effects. Only those that have events are visited as it advances.
class VisualEffects : public Facility<VisualEffects> {
public:
    void Advance(float dt);

private:
    friend class VisualEffect;

    double time = 0;
    // Those with events that are playing.
    std::vector<Ref<VisualEffect>> playing;
    // Seeds come from this count and not from the game's random numbers, which effects must not disturb.
    std::uint32_t runs = 0;
};

}  // namespace hexward
