#include "engine/scene/Fields.h"

#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace hexward {
namespace {

Behaviour* BehaviourNamed(const SceneObject& object, std::string_view typeName) {
    for (const auto& behaviour : object.GetBehaviours()) {
        if (behaviour->TypeName() == typeName) return behaviour.get();
    }
    return nullptr;
}

// In a running game the scene's root, and in a check the top of what is checked.
SceneObject& TopOf(SceneObject& object) {
    return object.Parent() ? TopOf(*object.Parent()) : object;
}

SceneObject* Step(SceneObject& from, std::string_view step) {
    if (step.empty()) return &TopOf(from);
    if (step == ".") return &from;
    return step == ".." ? from.Parent() : from.FindBelow(step);
}

}  // namespace

void Operation::operator()() const {
    if (!call) return;
    Behaviour* target = nullptr;
    for (const SceneObject* above = holder.Get(); above && !target; above = above->Parent()) {
        target = BehaviourNamed(*above, type->name);
    }
    if (!target) {
        Scenes::Get().Root().ForEachInTree([&](const SceneObject& object) {
            if (!target) target = BehaviourNamed(object, type->name);
        });
    }
    if (!target) throw std::runtime_error("the scene has no " + type->name + " to call");
    (*call)(*target);
}

bool Operation::Calls(std::string_view behaviour, std::string_view operation) const {
    if (!type || type->name != behaviour) return false;
    const auto found = type->operations.find(operation);
    return found != type->operations.end() && call == &found->second;
}

std::optional<Data> Fields::Find(std::string_view key) const {
    asked.emplace_back(key);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (auto field = layer->Find(key)) return field;
    }
    return std::nullopt;
}

// Told by the use that is written last, and then by every file that wrote the behaviour: it may have been lost in any.
void Fields::FailMissing(std::string_view key) const {
    std::vector<std::string> files;
    for (const Data& layer : layers) {
        if (std::ranges::find(files, layer.Source()) == files.end()) files.push_back(layer.Source());
    }
    if (files.size() < 2) layers.back()[key];
    layers.back().Fail(fmt::format("\"{}\" is missing (it is made from {})", key, fmt::join(files, " and ")), files);
}

void Fields::Resolve(const Data& field, Operation& value) const {
    const auto binding = field.As<std::string>();
    const std::size_t dot = binding.find('.');
    const BehaviourType* type = BehaviourTypes::Get().Find(binding.substr(0, dot));
    if (!type) field.Fail("unknown behaviour");
    const auto operation = type->operations.find(binding.substr(dot + 1));
    if (operation == type->operations.end()) field.Fail("unknown operation");
    value.holder = object;
    value.type = type;
    value.call = &operation->second;
    // Found as it loads, and not when the player first presses it: the behaviour that it calls is among what is made
    // with it, or else in the running scene.
    ThenCheck([field, holder = Ref(object), type] {
        SceneObject* at = holder.Get();
        if (!at) return;
        const auto has = [type](SceneObject& top) {
            bool found = false;
            top.ForEachInTree([&](const SceneObject& one) { found = found || BehaviourNamed(one, type->name); });
            return found;
        };
        if (has(TopOf(*at)) || has(Scenes::Get().Root())) return;
        const auto searched = TopOf(*at).SearchedMakers();
        field.Fail("there is no " + type->name + " to call" + SceneObject::SearchedNote(searched), searched);
    });
}

void Fields::RejectUnread() const {
    for (const Data& layer : layers) {
        for (const auto& [key, field] : layer.Members()) {
            if (std::ranges::find(asked, key) == asked.end()) field.Fail("unknown field");
        }
    }
}

SceneObject& Fields::ObjectAt(const Data& field) const {
    const auto path = field.As<std::string>();
    // It would lead to the top of the tree, the whole dialog or level, which no field means: "." is this object.
    if (path.empty()) field.Fail("expected the path of an object");
    SceneObject* reached = &object;
    SceneObject* searched = reached;
    for (std::size_t start = 0; reached && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        searched = reached;
        reached = Step(*reached, std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    if (!reached) {
        // Any of the files that made what was searched may be the one that lost the name, and is one that the fault
        // may be in.
        const auto makers = TopOf(object).NamelessMakers();
        std::vector<std::string> files = searched->SearchedMakers();
        const std::string note = SceneObject::SearchedNote(files) + SceneObject::NamelessNote(makers);
        files.insert(files.end(), makers.begin(), makers.end());
        field.Fail("there is no object \"" + path + "\"" + note, files);
    }
    return *reached;
}

}  // namespace hexward
