// The authored fields of one behaviour, including those that name other objects and operations.
#pragma once

#include "engine/data/Bounded.h"
#include "engine/data/Data.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hexward {

struct BehaviourType;

// A call bound in data as "Behaviour.Operation". It goes to the nearest such behaviour at or above the object that
// holds the binding, or else to the first one in the scene. An unbound one does nothing.
class Operation {
public:
    void operator()() const;
    explicit operator bool() const { return call != nullptr; }
    // Whether it calls that operation of a behaviour of that name.
    bool Calls(std::string_view behaviour, std::string_view operation) const;

private:
    friend class Fields;

    Ref<SceneObject> holder;
    const BehaviourType* type = nullptr;
    const std::function<void(Behaviour&)>* call = nullptr;
};

class Fields {
public:
    // What is checked once every behaviour made together with this one has read its fields.
    using Checks = std::vector<std::function<void()>>;

    Fields(SceneObject& object, const std::vector<Data>& layers, Checks& later)
        : object(object), layers(layers), later(later) {}

    std::optional<Data> Find(std::string_view key) const;

    // Leaves `value` as it is when the field is absent.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto field = Find(key)) Resolve(*field, value);
    }

    template <class T>
    void Require(std::string_view key, T& value) const {
        const auto field = Find(key);
        if (!field) FailMissing(key);
        Resolve(*field, value);
    }

    // Leaves `value` as it is when the field is absent. A number, and each number of a vector, lies from `low` to
    // `high`.
    template <class T>
    void ReadWithin(std::string_view key, T& value, std::type_identity_t<NumberOf<T>> low,
                    std::type_identity_t<NumberOf<T>> high) const {
        if (const auto field = Find(key)) value = Within<T>(*field, low, high);
    }

    // A template that code makes copies of, asking each for every one of `Made` at its top.
    template <class... Made, class Maker>
    void RequireMaking(std::string_view key, Maker& value) const {
        Require(key, value);
        const Data field = *Find(key);
        (value.template RequireAtTop<Made>(field), ...);
    }

    // A list that must hold at least one item.
    template <class T>
    void RequireFilled(std::string_view key, std::vector<T>& values) const {
        Require(key, values);
        CheckFilled(*Find(key));
    }

    // A list of at most `most` items, refused before any item is read.
    template <class T>
    void RequireUpTo(std::string_view key, std::vector<T>& values, std::size_t most) const {
        const auto field = Find(key);
        RequireAtMost(field ? *field : layers.back()[key], most);
        Require(key, values);
    }

    // Reads `Parse`-able values, and those that only make sense in a scene: references, operations and lists of them.
    template <class T>
    void Resolve(const Data& field, T& value) const {
        Parse(field, value);
    }

    template <class T>
    void Resolve(const Data& field, Ref<T>& value) const {
        SceneObject& target = ObjectAt(field);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = target;
        } else {
            value = target.Find<T>();
            if (!value) field.Fail("that object lacks the behaviour that this field needs" + target.Makers());
        }
    }

    template <class T>
    void Resolve(const Data& field, std::vector<Ref<T>>& values) const {
        values.clear();
        for (const Data& item : field.Items()) Resolve(item, values.emplace_back());
    }

    void Resolve(const Data& field, Operation& value) const;

    // Complains about a field that nothing asked for, which is most likely misspelt.
    void RejectUnread() const;

    // For what a field asks of another behaviour, which may not have read its own fields yet: `check` runs once all
    // that are made together have, and throws as a field does.
    void ThenCheck(std::function<void()> check) const { later.push_back(std::move(check)); }

private:
    SceneObject& ObjectAt(const Data& field) const;
    [[noreturn]] void FailMissing(std::string_view key) const;

    SceneObject& object;
    const std::vector<Data>& layers;
    Checks& later;
    mutable std::vector<std::string> asked;
};

}  // namespace hexward
