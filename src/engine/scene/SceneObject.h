// A named thing in the scene's tree, with a place in the world and the behaviours attached to it.
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Data.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace hexward {

class SceneObject : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<SceneObject>>;
    using Behaviours = std::vector<std::unique_ptr<Behaviour>>;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    std::string name;

    // Relative to the parent.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 WorldPosition() const { return parent ? parent->ToWorld(position) : position; }
    Quat WorldRotation() const { return parent ? parent->WorldRotation() * rotation : rotation; }
    void SetWorldPosition(Vec3 point) { position = parent ? parent->ToLocal(point) : point; }
    void SetWorldRotation(Quat turn);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    void SetActive(bool value);
    bool IsActive() const { return active; }
    // Active together with all its parents.
    bool IsActiveInScene() const { return activeInScene; }
    // Whether it is `top` or lies anywhere below it.
    bool IsWithin(const SceneObject& top) const;

    // The object and all below it stay until the end of the frame, but no longer start or update.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    // Null only for the scene's root.
    SceneObject* Parent() const { return parent; }
    const Children& GetChildren() const { return children; }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    SceneObject& AddChild(std::string childName);
    // Becomes the last child of `newParent`, keeping its local values.
    void SetParent(SceneObject& newParent);
    // Clamped to the places there are.
    void MoveAmongSiblings(int index);

    // By a path of names, such as "Grid/Special Blocks/Speed". Inactive objects are found too.
    SceneObject* Find(std::string_view path);
    // Throws where `Find` gives null.
    SceneObject& At(std::string_view path);
    // The nearest object of that name at any depth below.
    SceneObject* FindBelow(std::string_view wanted) const;
    // For a name that a path missed: the files that gave objects at or below this one no name of their own, so that
    // they have none or their template's.
    std::vector<std::string> NamelessMakers() const;
    // Those files as " (an object that is given no name of its own is made from UI/Panel.json)", or nothing.
    static std::string NamelessNote(const std::vector<std::string>& makers);
    // For a field that found this object lacking: the files that wrote it, as " (it is made from UI/Panel.json)", since
    // the fault may lie in one of them rather than in the field.
    std::string Makers() const;
    // For a name that a search below this object missed: the files that wrote what was searched, since one of them may
    // have lost it.
    std::vector<std::string> SearchedMakers() const;
    // Those files as " (it was looked for in what Scenes/Menu.json and UI/Panel.json make)", or nothing.
    static std::string SearchedNote(const std::vector<std::string>& makers);
    // For a name that a path missed among this object's children: the files that made them, any of which may have
    // renamed the one that the game looks for.
    std::string ChildMakers() const;

    const Behaviours& GetBehaviours() const { return behaviours; }
    // Each entry that wrote it, from the file that made it to the one that used it most directly.
    const std::vector<Data>& WrittenIn() const { return writtenIn; }

    // The first behaviour of that class or interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& behaviour : behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    // On this object, or else on the nearest parent that has one.
    template <class T>
    T* FindUpwards() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindUpwards<T>();
    }

    // On this object, or else the first one below it.
    template <class T>
    T* FindDownwards() const {
        T* found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template FindDownwards<T>();
        }
        return found;
    }

    // Throws where `Find` gives null.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowLacksBehaviour(typeid(T));
        return *found;
    }

    // Attaches a behaviour from code, with its default fields.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        Behaviour& added = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        Create(added);
        return static_cast<T&>(added);
    }

    // Visits this object and then all below it, depth first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        // By index: a visit may add children.
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

private:
    friend class Scenes;

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    static void Create(Behaviour& behaviour);
    Children::iterator PlaceAmongSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    // Names the file that made the object, when a file did.
    [[noreturn]] void ThrowLacksBehaviour(std::type_index wanted) const;

    SceneObject* parent = nullptr;
    Children children;
    Behaviours behaviours;
    // Each entry that wrote it, from the file that made it to the one that used it most directly.
    std::vector<Data> writtenIn;
    bool active = true;
    bool activeInScene = true;
    bool destroyed = false;
};

}  // namespace hexward
