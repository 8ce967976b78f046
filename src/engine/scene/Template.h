// An authored tree of scene objects, read once and instantiated any number of times. See docs/scenes.md.
#pragma once

#include "engine/data/Data.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace hexward {

struct BehaviourType;

struct ObjectRecipe {
    struct Attached {
        const BehaviourType* type;
        // The fields as the template gave them, then as each of its users changed them.
        std::vector<Data> layers;
    };

    std::string name;
    // Each entry that wrote the object, from the one that made it to the one that used it most directly.
    std::vector<Data> sources;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Attached> behaviours;
    std::vector<ObjectRecipe> children;
};

class Template {
public:
    // Throws when the resource is missing or malformed.
    static Template Load(std::string_view path);
    static Template FromData(const Data& data);

    explicit operator bool() const { return recipe != nullptr; }

    // As the last child of `parent`, with its authored local transform.
    SceneObject& Instantiate(SceneObject& parent) const;
    // At the top of the scene.
    SceneObject& InstantiateAt(Vec3 position) const;
    // Reads every value that making it would read, and throws what is wrong with one, or with a control that it lays
    // out where no player could press it. It makes nothing, so a path that leads out of the template, into the scene,
    // is found nowhere but in a whole scene.
    void CheckFields() const;

private:
    friend class Scenes;

    std::shared_ptr<const ObjectRecipe> recipe;
};

// A resource path, or an object written in place.
void Parse(const Data& data, Template& value);

}  // namespace hexward
