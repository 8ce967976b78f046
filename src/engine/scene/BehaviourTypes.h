// The behaviours that authored data can name, and the operations of theirs that it can bind a button to.
#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace hexward {

struct BehaviourType {
    std::string name;
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    std::map<std::string, std::function<void(Behaviour&)>, std::less<>> operations;
};

class BehaviourTypes : public Facility<BehaviourTypes> {
public:
    template <class T>
    struct Entry {
        Entry& Offer(std::string name, void (T::*operation)()) {
            type.operations[std::move(name)] = [operation](Behaviour& target) {
                (static_cast<T&>(target).*operation)();
            };
            return *this;
        }

        BehaviourType& type;
    };

    // types.Add<Door>("Door").Offer("OnOpen", &Door::OnOpen);
    template <class T>
    Entry<T> Add(const std::string& name) {
        BehaviourType& type = types[name];
        type.name = name;
        type.create = []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); };
        names[typeid(T)] = name;
        return {type};
    }

    // The name a behaviour is registered under, or null for one that data cannot name.
    const std::string* NameOf(std::type_index type) const {
        const auto found = names.find(type);
        return found == names.end() ? nullptr : &found->second;
    }

    const BehaviourType* Find(std::string_view name) const {
        const auto found = types.find(name);
        return found == types.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, BehaviourType, std::less<>> types;
    std::map<std::type_index, std::string> names;
};

}  // namespace hexward
