// An authored tree of scene objects, read once and instantiated any number of times. See docs/scenes.md.
#pragma once

#include "engine/data/Data.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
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
    // What its check found, once: a template that code makes again and again is one fault.
    mutable bool checked = false;
    mutable std::optional<DataError> fault;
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
    // Reads every value that making it would read, and throws what is wrong with one. It makes nothing, so a path that
    // leads out of the template, into the scene, is found nowhere. The answer is kept for the run.
    void CheckFields() const;
    // The same, for one that fills the screen, as a dialog or a scene does: it also throws when it lays out a control
    // where no player could press it.
    void CheckScreen() const;
    // The same, for one that code makes as the last child of `place`, as a row of a list: it throws when it would lay
    // out a control there where no player could press it. What it makes is taken away again.
    void CheckScreenIn(SceneObject& place) const;
    // Throws, naming the file, unless what it makes has a behaviour of that name at its top.
    void Require(std::string_view behaviour) const;
    // Throws, by `field`, which names the template, unless what it makes has a T at its top. Code that makes copies
    // asks each for one, and so the field is refused as it is read, and not when the first copy is made.
    template <class T>
    void RequireAtTop(const Data& field) const {
        RequireAtTop(field, typeid(T), [](const Behaviour& made) { return dynamic_cast<const T*>(&made) != nullptr; });
    }

private:
    friend class Scenes;

    void Check(bool laidOut) const;
    void RequireAtTop(const Data& field, std::type_index wanted, bool (*isWanted)(const Behaviour&)) const;

    std::shared_ptr<const ObjectRecipe> recipe;
};

// The file that a value was read from.
std::string FileOf(const Data& data);

// A resource path, or an object written in place. A file is checked as it is named, so that a template that code makes
// later fails where the field that names it is read.
void Parse(const Data& data, Template& value);

}  // namespace hexward
