// Draws what the camera sees: the scene's drawables and the visible entities, in order. It changes none of them.
#pragma once

#include "engine/graphics/DrawList.h"

#include <map>
#include <variant>
#include <vector>

namespace hexward {

class Drawable;
class SceneObject;
class VisualEffect;
class World;
struct EffectRecipe;
struct EntityQuad;
struct EntitySprite;

class WorldView {
public:
    // Draws nothing in a scene without a camera.
    void Draw(DrawList& list, const SceneObject& root, World& world);

private:
    struct Item {
        int order;
        Affine toScreen;
        std::variant<const Drawable*, const VisualEffect*, const EntitySprite*, const EntityQuad*> thing;
    };

    // All the copies of one effect that are playing.
    struct Crowd {
        int copies = 0;
        std::int64_t particles = 0;
    };

    void Gather(const SceneObject& object, const Affine& parentToScreen);
    void Gather(const Drawable& drawable, const Affine& toScreen);
    void Gather(World& world);

    static void Show(DrawList& list, const Drawable& drawable);
    void Show(DrawList& list, const VisualEffect& effect) const;
    static void Show(DrawList& list, const EntitySprite& sprite);
    static void Show(DrawList& list, const EntityQuad& quad);

    Affine worldToScreen;
    std::vector<Item> items;
    std::map<const EffectRecipe*, Crowd> crowds;
};

}  // namespace hexward
