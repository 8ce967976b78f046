#include "engine/scene/Template.h"

#include "engine/data/Bounded.h"
#include "engine/data/Resources.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace hexward {
namespace {

// Only templates that include each other in a circle get this deep.
constexpr int kMaxIncludeDepth = 16;
// Far more than any layout holds, and few enough that a screen of them is made and drawn at once.
constexpr std::size_t kMaxChildren = 100;

ObjectRecipe* FindBelow(ObjectRecipe& recipe, std::string_view name) {
    const auto direct = std::ranges::find(recipe.children, name, &ObjectRecipe::name);
    if (direct != recipe.children.end()) return &*direct;
    for (ObjectRecipe& child : recipe.children) {
        if (ObjectRecipe* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

void AddBehaviour(ObjectRecipe& recipe, std::string_view typeName, const Data& fields) {
    const BehaviourType* type = BehaviourTypes::Get().Find(typeName);
    if (!type) fields.Fail("unknown behaviour or setting");
    if (!fields.IsObject()) fields.Fail("expected an object");
    const auto present = std::ranges::find(recipe.behaviours, type, &ObjectRecipe::Attached::type);
    if (present == recipe.behaviours.end()) {
        recipe.behaviours.push_back({type, {fields}});
    } else {
        present->layers.push_back(fields);
    }
}

void Apply(const Data& data, ObjectRecipe& recipe, int includeDepth);

// A file that a template names, read once for the run. One that is missing or broken fails in the words of its first
// user every time, so that a part that many layouts share is one fault, told once.
struct Included {
    std::optional<Data> data;
    std::optional<DataError> failure;
};

// An empty file makes an object that nothing can use.
Data WholeObject(Data data) {
    if (data.Members().empty()) data.Fail("expected an object with a name, behaviours or children");
    return data;
}

Data LoadIncluded(const Data& field) {
    const auto path = field.As<std::string>();
    if (!Resources::IsSafePath(path)) field.Fail("the path leads out of the assets");
    Resources& resources = Resources::Get();
    const auto included = resources.Cached<Included>(path, [&] {
        auto read = std::make_shared<Included>();
        try {
            read->data = WholeObject(resources.LoadData(ResourcePathOf(field, ".json")));
        } catch (const DataError& failure) {
            read->failure = failure;
        }
        return read;
    });
    if (!included->data) throw *included->failure;
    return *included->data;
}

// The files that wrote `recipe` and what it holds, each once: where an object that an override names was looked for,
// and where it may have been lost.
std::vector<std::string> FilesOf(const ObjectRecipe& recipe, bool withChildren) {
    std::vector<std::string> files;
    std::vector<const ObjectRecipe*> queue{&recipe};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Data& source : queue[next]->sources) {
            std::string file = FileOf(source);
            if (std::ranges::find(files, file) == files.end()) files.push_back(std::move(file));
        }
        if (!withChildren) break;
        for (const ObjectRecipe& child : queue[next]->children) queue.push_back(&child);
    }
    return files;
}

std::string Listed(const std::vector<std::string>& files) {
    return fmt::format("{}", fmt::join(files, " and "));
}

// An override changes what the template made: a behaviour that the object lacks was lost there, and the few fields
// that the override gives could not make up for it.
void RequireToChange(const Data& changes, const ObjectRecipe& target, std::string_view name) {
    if (!changes.IsObject() || changes.Find("template")) return;
    for (const auto& [key, fields] : changes.Members()) {
        const BehaviourType* type = BehaviourTypes::Get().Find(key);
        const auto& attached = target.behaviours;
        if (!type || std::ranges::find(attached, type, &ObjectRecipe::Attached::type) != attached.end()) continue;
        const auto files = FilesOf(target, false);
        fields.Fail(
            fmt::format("\"{}\" has no {} to change (it was looked for in what {} make)", name, key, Listed(files)),
            files);
    }
}

void ApplyOverrides(const Data& overrides, ObjectRecipe& recipe, int includeDepth) {
    for (const auto& [name, changes] : overrides.Members()) {
        ObjectRecipe* target = FindBelow(recipe, name);
        if (!target) {
            const auto files = FilesOf(recipe, true);
            if (files.empty()) changes.Fail("the template has no such object");
            changes.Fail(
                fmt::format("the template has no such object (it was looked for in what {} make)", Listed(files)),
                files);
        }
        RequireToChange(changes, *target, name);
        Apply(changes, *target, includeDepth);
    }
}

// Writes `data` over `recipe`, after the template that it names.
void Apply(const Data& data, ObjectRecipe& recipe, int includeDepth) {
    if (const auto base = data.Find("template")) {
        if (includeDepth == kMaxIncludeDepth) base->Fail("templates include each other");
        const Data included = LoadIncluded(*base);
        ReadNamed(*base, [&] { Apply(included, recipe, includeDepth + 1); });
    }
    for (const auto& [key, value] : data.Members()) {
        if (key == "name") {
            Parse(value, recipe.name);
        } else if (key == "active") {
            Parse(value, recipe.active);
        } else if (key == "position") {
            Parse(value, recipe.position);
        } else if (key == "rotation") {
            recipe.rotation = RotationAboutZ(value.As<float>());
        } else if (key == "scale") {
            recipe.scale = value.IsNumber() ? Vec3{value.As<float>()} : Vec3{value.As<Vec2>(), 1};
        } else if (key == "children") {
            RequireAtMost(value, kMaxChildren);
            for (const Data& child : value.Items()) Apply(child, recipe.children.emplace_back(), includeDepth);
        } else if (key == "overrides") {
            ApplyOverrides(value, recipe, includeDepth);
        } else if (key != "template") {
            AddBehaviour(recipe, key, value);
        }
    }
    recipe.sources.push_back(data);
}

}  // namespace

Template Template::Load(std::string_view path) {
    Resources& resources = Resources::Get();
    Template loaded;
    loaded.recipe =
        resources.Cached<ObjectRecipe>(path, [&] { return FromData(WholeObject(resources.LoadData(path))).recipe; });
    return loaded;
}

Template Template::FromData(const Data& data) {
    auto recipe = std::make_shared<ObjectRecipe>();
    Apply(data, *recipe, 0);
    Template made;
    made.recipe = std::move(recipe);
    return made;
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
    return Scenes::Get().Instantiate(*this, parent, std::nullopt);
}

SceneObject& Template::InstantiateAt(Vec3 position) const {
    return Scenes::Get().Instantiate(*this, Scenes::Get().Root(), position);
}

void Template::CheckFields() const {
    if (!recipe) throw std::runtime_error("the template is not set");
    // One that names itself, through a field of its own, passes while it is being checked.
    if (!std::exchange(recipe->checked, true)) {
        try {
            Check(false);
        } catch (const DataError& failure) {
            recipe->fault = failure;
        }
    }
    if (recipe->fault) throw *recipe->fault;
}

void Template::CheckScreen() const {
    CheckFields();
    Check(true);
}

void Template::CheckScreenIn(SceneObject& place) const {
    CheckFields();
    Scenes::CheckUsableIn(*recipe, place);
}

void Template::Check(bool laidOut) const {
    // Outside the scene, and never created: nothing in it starts, subscribes or is told that it goes.
    SceneObject scratch("");
    Scenes::Loading loading;
    Scenes::Build(*recipe, scratch, loading);
    Scenes::ReadFields(loading);
    // Where code puts it, and so how large it is, only the game knows.
    if (laidOut) Scenes::CheckUsable(loading, scratch);
}

void Template::Require(std::string_view behaviour) const {
    const auto& attached = recipe->behaviours;
    if (std::ranges::any_of(attached, [&](const auto& one) { return one.type->name == behaviour; })) return;
    const auto files = FilesOf(*recipe, false);
    // Told where it is used, and then the files that it is made from, since the behaviour may have been lost in any.
    if (files.size() < 2) recipe->sources.back().Fail(fmt::format("lacks {}, which the game needs", behaviour));
    recipe->sources.back().Fail(
        fmt::format("lacks {}, which the game needs (it is made from {})", behaviour, Listed(files)), files);
}

void Template::RequireAtTop(const Data& field, std::type_index wanted, bool (*isWanted)(const Behaviour&)) const {
    if (!recipe) return;
    const std::string* name = BehaviourTypes::Get().NameOf(wanted);
    const auto& attached = recipe->behaviours;
    if (name && std::ranges::any_of(attached, [&](const auto& one) { return one.type->name == *name; })) return;
    // One of another name may still be one, made from it.
    if (std::ranges::any_of(attached, [&](const auto& one) { return isWanted(*one.type->create()); })) return;
    const auto files = FilesOf(*recipe, false);
    field.Fail(fmt::format("what it names lacks {}, which the game needs (it is made from {})",
                           name ? *name : "a behaviour", Listed(files)),
               files);
}

std::string FileOf(const Data& data) {
    return data.Source();
}

void Parse(const Data& data, Template& value) {
    if (!data.IsString()) {
        value = Template::FromData(data);
        return;
    }
    const std::string path = ResourcePathOf(data, ".json");
    value = ReadNamed(data, [&] {
        Template loaded = Template::Load(path);
        loaded.CheckFields();
        return loaded;
    });
}

}  // namespace hexward
