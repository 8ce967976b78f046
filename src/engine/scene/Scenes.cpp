#include "engine/scene/Scenes.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

namespace hexward {
namespace {

// Scenes that keep sending each other back must not hang the frame.
constexpr int kMaxLoadsPerFrame = 4;

}  // namespace

double Scenes::SecondsSinceLoad() const {
    return Clock::Get().Time() - loadTime;
}

void Scenes::LoadRequested() {
    for (int loads = 0; requested && loads < kMaxLoadsPerFrame; ++loads) {
        const std::string name = *std::exchange(requested, std::nullopt);
        Guarded("Loading a scene", [&] { SwitchTo(name); });
    }
}

void Scenes::SwitchTo(const std::string& name) {
    // Read first: a scene that is missing or malformed leaves the current one running.
    const Template scene = Template::Load("Scenes/" + name);
    const std::string previous = activeName;
    Unload();
    activeName = name;
    loadTime = Clock::Get().Time();
    Loading loading;
    Build(*scene.recipe, *root, loading);
    root->name = name;
    try {
        // A scene that lays out a button where no finger can press it is refused as one with a bad field is.
        ReadFields(loading);
        CheckUsable(loading, *root);
        Create(loading);
        if (Camera::required && !Camera::Find()) {
            const auto searched = root->SearchedMakers();
            scene.recipe->sources.back().Fail(
                "there is no Camera, which the game needs to show the scene" + SceneObject::SearchedNote(searched),
                searched);
        }
    } catch (...) {
        // A bad field shows only now. Half a scene is a dead end, so the last one is loaded again.
        Unload();
        if (!previous.empty()) Load(previous);
        throw;
    }
    sceneChanged.Publish(name);
    sceneLoaded.Publish(name);
}

void Scenes::Unload() {
    sceneLifetime->Close();
    Retire(*root);
    root = std::make_unique<SceneObject>("");
    sceneLifetime = std::make_unique<Lifetime>();
    doomed.clear();
    sceneUnloaded.Publish(std::exchange(activeName, ""));
}

SceneObject& Scenes::Instantiate(const Template& source, SceneObject& parent, std::optional<Vec3> position) {
    if (!source) throw std::runtime_error("the template is not set");
    // Held here in case a new behaviour replaces the template that it came from.
    const auto recipe = source.recipe;
    SceneObject& object = parent.AddChild("");
    Loading loading;
    Build(*recipe, object, loading);
    if (position) object.position = *position;
    try {
        LoadAndCreate(loading);
    } catch (...) {
        object.Detach();
        throw;
    }
    return object;
}

void Scenes::Build(const ObjectRecipe& recipe, SceneObject& object, Loading& loading) {
    object.name = recipe.name;
    object.writtenIn = recipe.sources;
    object.position = recipe.position;
    object.rotation = recipe.rotation;
    object.scale = recipe.scale;
    object.SetActive(recipe.active);
    for (const auto& attached : recipe.behaviours) {
        Behaviour& behaviour = object.Attach(attached.type->create());
        behaviour.typeName = attached.type->name;
        loading.emplace_back(&behaviour, &attached, &recipe);
    }
    for (const ObjectRecipe& child : recipe.children) Build(child, object.AddChild(""), loading);
}

void Scenes::ReadFields(const Loading& loading) {
    Fields::Checks later;
    for (const auto& [behaviour, attached, recipe] : loading) {
        const Fields fields(behaviour->Object(), attached->layers, later);
        behaviour->Load(fields);
        fields.RejectUnread();
    }
    for (const auto& check : later) check();
}

void Scenes::CheckUsable(const Loading& loading, const SceneObject& top) {
    const auto isActive = [&top](const SceneObject& object) {
        for (const SceneObject* above = &object; above && above != &top; above = above->Parent()) {
            if (!above->IsActive()) return false;
        }
        return top.IsActive();
    };
    for (const auto& [behaviour, attached, recipe] : loading) {
        if (!isActive(behaviour->Object())) continue;
        const std::string problem = behaviour->Unusable();
        if (problem.empty()) continue;
        // Told where it is used, since what lays it out is there, and then the files that it is made from, and those
        // that place it, in case the fault is in one of them.
        const Data& use = recipe->sources.back();
        std::vector<std::string> parts;
        const auto add = [&](const Data& source, std::vector<std::string>& into) {
            std::string file = FileOf(source);
            if (file != FileOf(use) && std::ranges::find(parts, file) == parts.end() &&
                std::ranges::find(into, file) == into.end()) {
                into.push_back(std::move(file));
            }
        };
        for (auto source = recipe->sources.rbegin(); source != recipe->sources.rend(); ++source) add(*source, parts);
        std::vector<std::string> placers;
        // Up to the top of the scene: a row that is judged in its list is placed by the list's files too.
        for (const SceneObject* at = &behaviour->Object(); at->Parent(); at = at->Parent()) {
            const SceneObject& parent = *at->Parent();
            for (const Data& source : parent.writtenIn) add(source, placers);
            if (!std::ranges::any_of(parent.GetBehaviours(), &Behaviour::ArrangesChildren)) continue;
            for (const auto& sibling : parent.GetChildren()) {
                for (const Data& source : sibling->writtenIn) add(source, placers);
            }
        }
        std::string told = problem;
        if (!parts.empty()) told += fmt::format(" (it comes from {})", fmt::join(parts, " and "));
        if (!placers.empty()) told += fmt::format(" (it is placed by what {} make)", fmt::join(placers, " and "));
        parts.insert(parts.end(), placers.begin(), placers.end());
        use.Fail(told, parts);
    }
}

void Scenes::CheckUsableIn(const ObjectRecipe& recipe, SceneObject& place) {
    // Never created, as in the check of a template that fills the screen: nothing in it starts, subscribes or is told
    // that it goes.
    SceneObject& made = place.AddChild("");
    Loading loading;
    try {
        Build(recipe, made, loading);
        ReadFields(loading);
        CheckUsable(loading, made);
    } catch (...) {
        made.Detach();
        throw;
    }
    made.Detach();
}

namespace {

// The files other than that one's that wrote the object, from the one that uses it most directly.
std::vector<std::string> OtherFiles(const std::vector<Data>& sources, const Data& told) {
    std::vector<std::string> parts;
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        std::string file = FileOf(*source);
        if (file != FileOf(told) && std::ranges::find(parts, file) == parts.end()) parts.push_back(std::move(file));
    }
    return parts;
}

}  // namespace

void Scenes::FailWhereUsed(const SceneObject& object, std::string_view problem) {
    const std::vector<Data>& sources = object.WrittenIn();
    if (sources.empty()) throw std::runtime_error(std::string(problem));
    const Data& use = sources.back();
    const std::vector<std::string> parts = OtherFiles(sources, use);
    use.Fail(
        parts.empty() ? std::string(problem) : fmt::format("{} (it comes from {})", problem, fmt::join(parts, " and ")),
        parts);
}

void Scenes::FailWherePlaced(const SceneObject& object, std::string_view problem) {
    const std::vector<Data>& sources = object.WrittenIn();
    const auto placing = std::find_if(sources.rbegin(), sources.rend(),
                                      [](const Data& source) { return source.IsObject() && source.Find("UiRect"); });
    if (placing == sources.rend()) FailWhereUsed(object, problem);
    const std::vector<std::string> parts = OtherFiles(sources, *placing);
    placing->Fail(parts.empty() ? std::string(problem)
                                : fmt::format("{} (it is written in {} too)", problem, fmt::join(parts, " and ")),
                  parts);
}

void Scenes::LoadAndCreate(const Loading& loading) {
    ReadFields(loading);
    Create(loading);
}

void Scenes::Create(const Loading& loading) {
    for (const auto& entry : loading) SceneObject::Create(*std::get<Behaviour*>(entry));
}

void Scenes::QueueStart(Behaviour& behaviour) {
    if (!std::exchange(behaviour.awaitsStart, true)) unstarted.emplace_back(behaviour);
}

void Scenes::StartBehaviours() {
    for (const Ref<Behaviour> entry : std::exchange(unstarted, {})) {
        Behaviour* behaviour = entry.Get();
        if (!behaviour) continue;
        behaviour->awaitsStart = false;
        if (!behaviour->active || behaviour->Object().IsDestroyed()) continue;
        behaviour->started = true;
        updating.push_back(entry);
        bool succeeded = false;
        Guarded(behaviour->typeName, [&] {
            behaviour->Start();
            succeeded = true;
        });
        if (!succeeded) Guarded(behaviour->typeName, [behaviour] { behaviour->OnStartFailed(); });
    }
}

void Scenes::UpdateBehaviours() {
    std::erase_if(updating, [](Ref<Behaviour> behaviour) { return !behaviour || !behaviour->updates; });
    for (const Ref<Behaviour> behaviour : updating) {
        if (!behaviour->active || behaviour->Object().IsDestroyed()) continue;
        Guarded(behaviour->typeName, [behaviour] { behaviour->Update(); });
    }
}

void Scenes::RemoveDestroyed() {
    // By index: an OnDestroy may destroy more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        SceneObject* object = doomed[i].Get();
        if (!object) continue;
        Retire(*object);
        object->Detach();
    }
    doomed.clear();
}

void Scenes::Retire(SceneObject& top) {
    std::vector<Behaviour*> leaving;
    top.ForEachInTree([&](SceneObject& object) {
        object.destroyed = true;
        for (const auto& behaviour : object.behaviours) leaving.push_back(behaviour.get());
    });
    // All fall silent before the first says goodbye, so none is called back half destroyed.
    for (Behaviour* behaviour : leaving) behaviour->Close();
    for (Behaviour* behaviour : leaving) {
        if (!std::exchange(behaviour->created, false)) continue;
        behaviour->RefreshActive();
        Guarded(behaviour->typeName, [behaviour] { behaviour->OnDestroy(); });
    }
}

}  // namespace hexward
