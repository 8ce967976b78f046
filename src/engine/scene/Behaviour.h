// The base of everything that is attached to a scene object to make it show or do something.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Lifetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace hexward {

class Fields;
class SceneObject;

// A behaviour owns its subscriptions, timers and routines: they end just before its OnDestroy.
class Behaviour : public Tracked, public Lifetime {
public:
    virtual ~Behaviour() = default;

    SceneObject& Object() const { return *object; }
    // The name it is registered under.
    std::string_view TypeName() const { return typeName; }

    void SetEnabled(bool value);
    // Enabled, on an object that is active together with all its parents.
    bool IsActive() const { return active; }
    // Active and past its start step. Only then does it update, and only then is it drawn.
    bool IsRunning() const { return active && started; }
    // As IsRunning, and in a template that is only read and never created, switched on: as it would be once it runs.
    bool RunsOrWouldRun() const { return created ? IsRunning() : enabled; }
    // It brings what lies below it into view, as a sliding panel or a list does, so where the file puts it may be out
    // of sight.
    virtual bool BringsIntoView() const { return false; }
    // It places its object's children by one another, as a column or a grid does, so where each of them comes and how
    // large it is hang on the others.
    virtual bool ArrangesChildren() const { return false; }
    // For one that always brings it to the same place: where its object's rectangle then stands from its anchors.
    virtual std::optional<Vec2> PlaceInView() const { return std::nullopt; }
    // The object that it fills with controls as it starts, if any: until then it holds none, but takes the place.
    virtual const SceneObject* FillsWithControls() const { return nullptr; }

protected:
    // Reads the authored fields. The template's other objects exist by now, but may not be loaded yet.
    virtual void Load(const Fields&) {}
    // What would keep a player from using it as its template lays it out, if anything. Asked only of an active one,
    // once the whole template is read, by the check of a template that makes nothing.
    virtual std::string Unusable() const { return {}; }
    // Inside the call that creates it, active or not, once the whole template is loaded.
    virtual void OnCreate() {}
    // Whenever IsActive changes.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // Once, before the first update: in the frame after it first became active, or in its scene's first frame.
    virtual void Start() {}
    // After a start step that threw, which the log has told of. One that would be left half made undoes itself here.
    virtual void OnStartFailed() {}
    // A behaviour that does not override this drops out of the update list, so idle ones cost nothing.
    virtual void Update() { updates = false; }
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scenes;

    void RefreshActive();

    SceneObject* object = nullptr;
    std::string_view typeName = "Behaviour";
    bool enabled = true;
    bool created = false;
    bool active = false;
    bool awaitsStart = false;
    bool started = false;
    bool updates = true;
};

}  // namespace hexward
