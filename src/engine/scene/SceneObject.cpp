/*
 * Keeps the scene's tree in order: places relative to parents, activity, ownership, lookup by name
 * and the file notes that go into errors. A parent owns its children, so moving an object means
 * taking its pointer out of one list and putting it into another. Activity is stored already
 * combined with the parents' and is pushed down when it changes. Destroying only marks a subtree
 * and queues its top with Scenes, which removes it later. Lookups that must succeed use the
 * entries that wrote the objects to tell which files may be at fault.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace hexward {
namespace {

// The file of `source`, unless the list has it already.
void AddOnce(std::vector<std::string>& files, const Data& source) {
    std::string file = FileOf(source);
    if (std::ranges::find(files, file) == files.end()) files.push_back(std::move(file));
}

// " (it is made from A.json and B.json)", with the files in place of {}, or nothing when there are none.
std::string Note(fmt::format_string<std::string> words, const std::vector<std::string>& files) {
    // The files are joined before the outer format, so the words need a single placeholder however
    // many files there are.
    if (files.empty()) return {};
    return " (" + fmt::format(words, fmt::format("{}", fmt::join(files, " and "))) + ")";
}

}  // namespace

void SceneObject::SetWorldRotation(Quat turn) {
    // Solves parent * rotation = turn for the local rotation. The conjugate stands for the
    // inverse, which holds only for unit quaternions.
    rotation = parent ? glm::conjugate(parent->WorldRotation()) * turn : turn;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Vec3 inParent = position + rotation * (scale * localPoint);
    return parent ? parent->ToWorld(inParent) : inParent;
}

// Undoes ToWorld in reverse: the parents first, then position, rotation and scale.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    Vec3 point = glm::conjugate(rotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - position);
    // An axis scaled to zero has no inverse, so it gives 0 instead of a division by zero, and the
    // point does not survive a round trip.
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] != 0 ? point[axis] / scale[axis] : 0;
    return point;
}

bool SceneObject::IsWithin(const SceneObject& top) const {
    for (const SceneObject* above = this; above; above = above->Parent()) {
        if (above == &top) return true;
    }
    return false;
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool shouldBe = active && (!parent || parent->activeInScene);
    // What lies below depends on this object only through the combined flag, so an unchanged flag
    // ends the walk here. Otherwise it is stored before anyone is told, as the children read it
    // from their parent.
    if (shouldBe == activeInScene) return;
    activeInScene = shouldBe;
    // By index: the callbacks may add to either list.
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->RefreshActive();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

void SceneObject::Destroy() {
    // The root cannot be destroyed this way, and a second call does not queue the object again.
    // All below are marked at once, but only the top is queued, as removing it takes the rest
    // along.
    if (destroyed || !parent) return;
    ForEachInTree([](SceneObject& object) { object.destroyed = true; });
    Scenes::Get().doomed.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    // Destroy leaves the list of children as it is, so it can be walked directly.
    for (const auto& child : children) child->Destroy();
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent = this;
    child.activeInScene = activeInScene;
    // A child added under a destroyed parent counts as destroyed from the start, and goes when the
    // parent does.
    child.destroyed = destroyed;
    return child;
}

void SceneObject::SetParent(SceneObject& newParent) {
    // The walk starts at the new parent itself, so both this object and anything below it are
    // refused. Otherwise the branch would own itself and be cut off from the root.
    for (const SceneObject* above = &newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot become its own child", name));
    }
    // Detach looks in the old parent's list, so it has to run before the parent pointer changes.
    newParent.children.push_back(Detach());
    parent = &newParent;
    // It may have been doomed only as part of its old parent's subtree. Having left that, it needs
    // an entry of its own to be removed.
    if (destroyed) Scenes::Get().doomed.emplace_back(this);
    RefreshActive();
}

// The index counts places after this object has been taken out. Among A, B and C, moving A to 1
// gives B, A, C, while 5 is clamped to 2 and gives B, C, A.
void SceneObject::MoveAmongSiblings(int index) {
    if (!parent) return;
    auto self = Detach();
    Children& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

// Needs a parent, and finds the object by address, since siblings may share a name.
SceneObject::Children::iterator SceneObject::PlaceAmongSiblings() const {
    return std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
}

// The caller receives ownership: dropping the result deletes the object and all below it. The
// parent pointer is left set, which MoveAmongSiblings relies on to put the object back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = PlaceAmongSiblings();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// Follows the first child that matches each step and never tries a later namesake. With two
// children named "Grid" where only the second holds "Speed", "Grid/Speed" gives null.
SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) {
    if (SceneObject* found = Find(path)) return *found;
    // Told by the file that made the last object on the way that is there, as that is where the next one is missing.
    const std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        // For "Grid/Blocks/Speed" with no Blocks, the search goes on from Grid, which then reports
        // "Blocks/Speed". A step that no file wrote is not entered, so the error stays with this
        // object and the longer path.
        if (SceneObject* step = Find(path.substr(0, slash)); step && !step->writtenIn.empty()) {
            return step->At(path.substr(slash + 1));
        }
    }
    if (!writtenIn.empty()) {
        const auto makers = NamelessMakers();
        writtenIn.front().Fail(fmt::format("there is no object \"{}\", which the game needs{}{}", path,
                                           NamelessNote(makers), ChildMakers()),
                               makers);
    }
    throw std::runtime_error(fmt::format("\"{}\" has no object \"{}\"", name, path));
}

// Searches level by level, so a shallower match wins over a deeper one that comes earlier in the
// tree. This object's own name is not compared.
SceneObject* SceneObject::FindBelow(std::string_view wanted) const {
    std::vector<const SceneObject*> queue{this};
    // The queue grows during the walk, which would invalidate iterators, hence the index.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<std::string> SceneObject::NamelessMakers() const {
    std::vector<std::string> files;
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& object = *queue[next];
        // Written base first: the name is the last one written. A template file that names nothing after it leaves
        // the object the name of the template that it builds on.
        const auto named = std::ranges::find_if(object.writtenIn.rbegin(), object.writtenIn.rend(),
                                                [](const Data& source) { return source.Find("name").has_value(); });
        // The base of the reverse iterator is the entry just after the last one that gives a name.
        // If none does, it is the first entry, and all are considered.
        for (auto source = named.base(); source != object.writtenIn.end(); ++source) {
            if (!object.name.empty() && !source->IsWhole()) continue;
            AddOnce(files, *source);
        }
        for (const auto& child : object.children) queue.push_back(child.get());
    }
    return files;
}

std::string SceneObject::NamelessNote(const std::vector<std::string>& makers) {
    return Note("an object that is given no name of its own is made from {}", makers);
}

std::string SceneObject::Makers() const {
    std::vector<std::string> files;
    for (const Data& source : writtenIn) {
        AddOnce(files, source);
    }
    return Note("it is made from {}", files);
}

// Covers direct children only, unlike SearchedMakers, which takes in this object and every level
// below.
std::string SceneObject::ChildMakers() const {
    std::vector<std::string> files;
    // Every file of each, base first: a template that builds on another may be the one that renamed it.
    for (const auto& child : children) {
        for (const Data& source : child->writtenIn) AddOnce(files, source);
    }
    return Note("the objects that it holds are made from {}", files);
}

std::vector<std::string> SceneObject::SearchedMakers() const {
    std::vector<std::string> files;
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Data& source : queue[next]->writtenIn) {
            AddOnce(files, source);
        }
        for (const auto& child : queue[next]->children) queue.push_back(child.get());
    }
    return files;
}

std::string SceneObject::SearchedNote(const std::vector<std::string>& makers) {
    return Note("it was looked for in what {} make", makers);
}

// Sets the owner but does not run OnCreate, so that Scenes can read the fields of a whole batch
// before Create is called on any of it.
Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object = this;
    return *behaviours.emplace_back(std::move(behaviour));
}

void SceneObject::Create(Behaviour& behaviour) {
    Guarded(behaviour.typeName, [&] { behaviour.OnCreate(); });
    // Set after OnCreate and before activity is refreshed. Scenes calls OnDestroy only on
    // behaviours that have this mark.
    behaviour.created = true;
    behaviour.RefreshActive();
}

void SceneObject::ThrowLacksBehaviour(std::type_index wanted) const {
    const std::string* typeName = BehaviourTypes::Get().NameOf(wanted);
    // A class or interface without a registered name is described in general words.
    const std::string needed = typeName ? *typeName : "a behaviour";
    // Where more than one file wrote it, the behaviour may have been lost in any of them.
    const std::string makers = writtenIn.size() > 1 ? Makers() : "";
    if (!writtenIn.empty()) writtenIn.front().Fail(fmt::format("lacks {}, which the game needs{}", needed, makers));
    throw std::runtime_error(fmt::format("\"{}\" lacks {}, which the game needs", name, needed));
}

}  // namespace hexward
