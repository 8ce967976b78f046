/*
 * Ties an effect player to a scene object and the shared clock. Loading picks the recipe, then
 * checks and sets its parameters and notes the bound objects. Activation starts a run with a new
 * seed and, if the recipe has events, lists the effect with `VisualEffects`, whose `Advance` moves
 * the clock and has the listed effects publish what is due.
 */
#include "engine/graphics/VisualEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/Resources.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <utility>

namespace hexward {
namespace {

// A recipe written in place belongs to this effect alone, while a named one goes through the
// resource cache. `WorldView` groups copies by the recipe's address, so only effects that share a
// recipe are thinned out together.
std::shared_ptr<const EffectRecipe> RecipeOf(const Data& field) {
    if (field.IsObject()) return std::make_shared<EffectRecipe>(field.As<EffectRecipe>());
    Resources& resources = Resources::Get();
    return resources.Cached<EffectRecipe>(field.As<std::string>(), [&] {
        const std::string path = ResourcePathOf(field, ".json");
        return ReadNamed(field,
                         [&] { return std::make_shared<EffectRecipe>(resources.LoadData(path).As<EffectRecipe>()); });
    });
}

// Where another file names the effect, the parameter may be sound and that file name the look of another effect.
void RequireParameter(const EffectRecipe& recipe, const Data& effect, std::string_view name, const Data& field) {
    if (recipe.FindParameter(name) || !effect.IsString() || effect.Source() == field.Source()) {
        recipe.RequireParameter(name, field);
        return;
    }
    field.Fail(fmt::format("the effect {}.json, which {} names, has no such parameter", effect.As<std::string>(),
                           effect.Source()),
               {effect.Source()});
}

}  // namespace

VisualEffect::VisualEffect() : player(std::make_shared<EffectRecipe>(), VisualEffects::Get().time) {}

void VisualEffect::Load(const Fields& fields) {
    fields.Require("effect", effectField);
    // The player is replaced before any parameter is set, since values given to the old one would
    // be lost with it.
    player = EffectPlayer(RecipeOf(*effectField), VisualEffects::Get().time);
    fields.Read("order", order);
    if (const auto parameters = fields.Find("parameters")) {
        for (const auto& [name, value] : parameters->Members())
            RequireParameter(player.Recipe(), *effectField, name, value);
        player.ReadValues(*parameters);
    }
    if (const auto bind = fields.Find("bind")) {
        for (const auto& [parameter, path] : bind->Members()) {
            RequireParameter(player.Recipe(), *effectField, parameter, path);
            fields.Resolve(path, bindings.emplace_back(Binding{std::string(parameter)}).object);
        }
    }
}

void VisualEffect::OnActivate() {
    Restart();
    // The order of the two tests matters: an effect without events never gets marked as listed.
    // One already marked is still in `playing`, so switching it off and on between two advances
    // does not add it twice.
    if (player.Recipe().events.empty() || std::exchange(listed, true)) return;
    VisualEffects::Get().playing.emplace_back(this);
}

// The wait for the start step is no part of the run.
void VisualEffect::Start() {
    // Passes the same seed again, so the run keeps the one drawn on activation.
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
    // Bound positions go into a copy, as drawing must not change the effect's own values. A
    // binding whose object is gone leaves the parameter as it was set.
    EffectPlayer bound = player;
    for (const auto& [parameter, object] : bindings) {
        if (object) bound.Set(parameter, Vec4{Object().ToLocal(object->WorldPosition()), 0});
    }
    bound.Draw(list, density, opacity);
}

void VisualEffects::Advance(float dt) {
    time += dt;
    // The assignment inside the test is intended: an effect dropped for being inactive is also
    // unmarked, so its next activation can list it again.
    std::erase_if(playing, [](Ref<VisualEffect> effect) { return !effect || !(effect->listed = effect->IsActive()); });
    // By index: an event may start more effects.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Looked up afresh each time, since an earlier event may have destroyed this effect. Those
        // started during the loop lie past `count` and wait for the next advance.
        if (VisualEffect* effect = playing[i].Get(); effect && effect->IsRunning()) effect->PublishDueEvents();
    }
}

}  // namespace hexward
