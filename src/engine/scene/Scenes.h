// The loaded scene: it creates, starts, updates and destroys the objects, and swaps one scene for the next.
#pragma once

#include "engine/core/Facility.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace hexward {

class Scenes : public Facility<Scenes> {
public:
    // These carry the scene's name, and come in this order. The last two find the new objects created but not started.
    Subject<std::string> sceneUnloaded;
    Subject<std::string> sceneChanged;
    Subject<std::string> sceneLoaded;

    // Replaces the scene by the asset "Scenes/<name>" at the start of the next frame. A handler of the subjects above
    // may ask for yet another scene, and then this one never starts.
    void Load(std::string name) { requested = std::move(name); }

    bool IsLoadRequested() const { return requested.has_value(); }
    const std::string& ActiveName() const { return activeName; }
    // In game time.
    double SecondsSinceLoad() const;
    SceneObject& Root() { return *root; }
    // The owner of whatever should end with the scene but belongs to none of its objects.
    Lifetime& SceneLifetime() { return *sceneLifetime; }

    // The steps of a frame, for the application.
    void LoadRequested();
    void StartBehaviours();
    void UpdateBehaviours();
    void RemoveDestroyed();
    void Unload();

    // Refuses what keeps a player from using an object, told where the object is used, since what lays it out is
    // there, and then the files that it is made from, in case the fault is in one of them.
    [[noreturn]] static void FailWhereUsed(const SceneObject& object, std::string_view problem);
    // The same, told first in the file that places it: the outermost that gives it a rectangle of its own.
    [[noreturn]] static void FailWherePlaced(const SceneObject& object, std::string_view problem);

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Template;

    // Each new behaviour, with its fields and the recipe of its object.
    using Loading = std::vector<std::tuple<Behaviour*, const ObjectRecipe::Attached*, const ObjectRecipe*>>;

    SceneObject& Instantiate(const Template& source, SceneObject& parent, std::optional<Vec3> position);
    void SwitchTo(const std::string& name);
    void QueueStart(Behaviour& behaviour);
    static void Build(const ObjectRecipe& recipe, SceneObject& object, Loading& loading);
    static void ReadFields(const Loading& loading);
    static void CheckUsable(const Loading& loading, const SceneObject& top);
    // Lays out what the recipe makes as the last child of `place`, checks it as above, and takes it away again.
    static void CheckUsableIn(const ObjectRecipe& recipe, SceneObject& place);
    static void LoadAndCreate(const Loading& loading);
    static void Create(const Loading& loading);
    static void Retire(SceneObject& top);

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("");
    std::unique_ptr<Lifetime> sceneLifetime = std::make_unique<Lifetime>();
    std::string activeName;
    std::optional<std::string> requested;
    double loadTime = 0;
    std::vector<Ref<Behaviour>> unstarted;
    std::vector<Ref<Behaviour>> updating;
    std::vector<Ref<SceneObject>> doomed;
};

// The behaviour of that kind in the loaded scene. Where there is none, the complaint names the file of `holder`, the
// object that ought to carry it, or the scene's file when that object is gone too.
template <class T>
T& SceneBehaviour(std::string_view holder) {
    SceneObject& root = Scenes::Get().Root();
    if (T* found = root.FindDownwards<T>()) return *found;
    return root.At(holder).Get<T>();
}

// An object of the loaded scene by its path, such as "Canvas/Header". Throws when there is none.
inline SceneObject& SceneObjectAt(std::string_view path) {
    return Scenes::Get().Root().At(path);
}

}  // namespace hexward
