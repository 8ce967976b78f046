#include "engine/graphics/VisualEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/Resources.h"
#include "engine/scene/Fields.h"

#include <utility>

namespace hexward {
namespace {

std::shared_ptr<const EffectRecipe> RecipeOf(const Data& field) {
    if (field.IsObject()) return std::make_shared<EffectRecipe>(field.As<EffectRecipe>());
    Resources& resources = Resources::Get();
    return resources.Cached<EffectRecipe>(field.As<std::string>(), [&] {
        return std::make_shared<EffectRecipe>(resources.LoadData(ResourcePathOf(field, ".json")).As<EffectRecipe>());
    });
}

}  // namespace

VisualEffect::VisualEffect() : player(std::make_shared<EffectRecipe>(), VisualEffects::Get().time) {}

void VisualEffect::Load(const Fields& fields) {
    std::optional<Data> effect;
    fields.Require("effect", effect);
    player = EffectPlayer(RecipeOf(*effect), VisualEffects::Get().time);
    fields.Read("order", order);
    if (const auto parameters = fields.Find("parameters")) player.ReadValues(*parameters);
    if (const auto bind = fields.Find("bind")) {
        for (const auto& [parameter, path] : bind->Members()) {
            player.Recipe().RequireParameter(parameter, path);
            fields.Resolve(path, bindings.emplace_back(Binding{std::string(parameter)}).object);
        }
    }
}

void VisualEffect::OnActivate() {
    Restart();
    if (player.Recipe().events.empty() || std::exchange(listed, true)) return;
    VisualEffects::Get().playing.emplace_back(this);
}

// The wait for the start step is no part of the run.
void VisualEffect::Start() {
    player.Restart(player.Seed());
}

void VisualEffect::Restart() {
    player.Restart(++VisualEffects::Get().runs);
}

int VisualEffect::GetInt(std::string_view name) const {
    return TruncateToInt(GetFloat(name));
}

void VisualEffect::PublishDueEvents() {
    // A listener may hide, destroy or restart the effect; the count keeps a restart from going round for ever.
    for (std::size_t left = player.Recipe().events.size(); left > 0 && IsRunning() && !Object().IsDestroyed(); --left) {
        const EffectRecipe::Event* event = player.TakeEvent();
        if (!event) break;
        Guarded("An effect's event", [&] { outputEvent.Publish(event->name); });
    }
}

void VisualEffect::Draw(DrawList& list, float density, float opacity) const {
    if (bindings.empty()) return player.Draw(list, density, opacity);
    EffectPlayer bound = player;
    for (const auto& [parameter, object] : bindings) {
        if (object) bound.Set(parameter, Vec4{Object().ToLocal(object->WorldPosition()), 0});
    }
    bound.Draw(list, density, opacity);
}

void VisualEffects::Advance(float dt) {
    time += dt;
    std::erase_if(playing, [](Ref<VisualEffect> effect) { return !effect || !(effect->listed = effect->IsActive()); });
    // By index: an event may start more effects.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (VisualEffect* effect = playing[i].Get(); effect && effect->IsRunning()) effect->PublishDueEvents();
    }
}

}  // namespace hexward
