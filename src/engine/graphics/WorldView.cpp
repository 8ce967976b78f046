/*
 * Gathers what is visible from the scene tree and the entities into one list, sorts it and draws
 * it. Gathering is finished before drawing because each copy of an effect is thinned by the total
 * number of copies and particles. The items hold bare pointers, so the scene and the world must
 * not change in between.
 */
#include "engine/graphics/WorldView.h"

#include "engine/ecs/World.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace hexward {
namespace {

// What all the copies of one effect may draw between them. More would only be a white smear, and a slow one.
constexpr float kParticlesPerCrowd = 400;
constexpr float kCopiesPerCrowd = 60;

}  // namespace

void WorldView::Draw(DrawList& list, const SceneObject& root, World& world) {
    const Camera* camera = Camera::Find();
    if (!camera) return;
    // Set before gathering, which builds each item's transform from it.
    worldToScreen = Affine::Of(camera->WorldToScreen(Vec3{0}), 0, Vec2(camera->PixelsPerUnit()));
    items.clear();
    crowds.clear();
    Gather(root, worldToScreen);
    Gather(world);

    // Stable, so items of equal order keep the order of gathering: parents before their children,
    // and the scene before the entities.
    std::ranges::stable_sort(items, {}, &Item::order);
    for (const Item& item : items) {
        list.transform = item.toScreen;
        // The pointer type held by the item picks the `Show` overload, which is why effects are
        // stored apart from other drawables.
        std::visit([&](const auto* thing) { this->Show(list, *thing); }, item.thing);
    }
    list.transform = {};
}

void WorldView::Gather(const SceneObject& object, const Affine& parentToScreen) {
    // Leaves out the children as well, not just this object.
    if (!object.IsActive() || object.Find<DrawsOwnTree>()) return;
    const Affine toScreen = parentToScreen * Affine::Of(object.position, object.rotation, object.scale);
    for (const auto& behaviour : object.GetBehaviours()) {
        const auto* drawable = dynamic_cast<const Drawable*>(behaviour.get());
        if (drawable && drawable->IsRunning()) Gather(*drawable, drawable->IsInWorldSpace() ? worldToScreen : toScreen);
    }
    for (const auto& child : object.GetChildren()) Gather(*child, toScreen);
}

void WorldView::Gather(const Drawable& drawable, const Affine& toScreen) {
    const auto* effect = dynamic_cast<const VisualEffect*>(&drawable);
    if (!effect) return items.push_back({drawable.order, toScreen, &drawable});

    const int particles = effect->Player().ParticleCount();
    // An effect with nothing to show is not counted, so it does not thin out the others.
    if (particles == 0) return;
    Crowd& crowd = crowds[&effect->Player().Recipe()];
    ++crowd.copies;
    crowd.particles += particles;
    items.push_back({drawable.order, toScreen, effect});
}

void WorldView::Gather(World& world) {
    for (auto [entity, sprite, place] : world.Query<EntitySprite, LocalTransform>()) {
        const Affine toWorld = Affine::Of(place.position, place.rotation, Vec3(place.scale * sprite.scale));
        items.push_back({sprite.order, worldToScreen * toWorld, &sprite});
    }
    for (auto [entity, quad, matrix] : world.Query<EntityQuad, WorldMatrix>()) {
        // Keeps the x and y axes and the translation of the matrix; the z axis has no part in a
        // flat picture.
        const Affine toWorld{matrix.value[0], matrix.value[1], matrix.value[3]};
        // A quad turned inside out, such as a bar of negative length, faces away.
        if (toWorld.Determinant() > 0) items.push_back({quad.order, worldToScreen * toWorld, &quad});
    }
}

void WorldView::Show(DrawList& list, const Drawable& drawable) {
    drawable.Draw(list);
}

void WorldView::Show(DrawList& list, const VisualEffect& effect) const {
    const Crowd& crowd = crowds.at(&effect.Player().Recipe());
    // With 120 copies this is 0.5, so about half are drawn. The choice hangs on the seed, which
    // stays the same through a run, so a copy does not flicker in and out.
    const float shown = std::min(kCopiesPerCrowd / static_cast<float>(crowd.copies), 1.f);
    if (Hash01(effect.Player().Seed(), 1) >= shown) return;
    const float particles = static_cast<float>(crowd.particles) * shown;
    // If those 120 copies have 2400 particles, the half that is shown has about 1200, and a
    // density of 400 / 1200 shows a third of them.
    effect.Draw(list, crowd.copies > 1 ? kParticlesPerCrowd / particles : 1, 1);
}

void WorldView::Show(DrawList& list, const EntitySprite& sprite) {
    DrawCentred(list, sprite.sprite, {sprite.color, Blend::Alpha, sprite.glow});
}

void WorldView::Show(DrawList& list, const EntityQuad& quad) {
    list.Fill({-0.5f, -0.5f, 1, 1}, {quad.color});
}

}  // namespace hexward
