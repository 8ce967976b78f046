// A growing set of copies of one template, which finds its earliest free copy without looking at the busy ones.
#pragma once

#include "engine/scene/Template.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hexward {

// Which places of a pool are free, a bit for each.
class FreePlaces {
public:
    void Set(std::size_t place, bool free);
    std::optional<std::size_t> First();

private:
    std::vector<std::uint64_t> words;
    // No word before this one has a bit set.
    std::size_t firstWord = 0;
};

// A behaviour that tells its pool whenever it becomes free or busy.
class Pooled : public Behaviour {
protected:
    void SetFree(bool free) {
        if (freePlaces) freePlaces->Set(place, free);
    }

private:
    template <class T>
    friend class EffectPool;

    std::shared_ptr<FreePlaces> freePlaces;
    std::size_t place = 0;
};

// Busy exactly while it is shown, whoever shows or hides it.
class FreeWhileHidden : public Pooled {
private:
    void OnActivate() final { SetFree(false); }
    void OnDeactivate() final { SetFree(true); }
};

template <class T>
class EffectPool {
public:
    Template source;

    const std::vector<Ref<T>>& Instances() const { return instances; }

    // A new copy when all are busy. Either way it stays free until it says otherwise.
    T& FirstFree(SceneObject& parent) {
        const auto place = freePlaces->First();
        return place ? *instances[*place] : Grow(parent);
    }

    // Adds a copy, hidden and free.
    T& Grow(SceneObject& parent) {
        SceneObject& copy = source.Instantiate(parent);
        copy.SetActive(false);
        T& instance = copy.Get<T>();
        instance.freePlaces = freePlaces;
        instance.place = instances.size();
        freePlaces->Set(instance.place, true);
        instances.emplace_back(instance);
        return instance;
    }

    // Read from the field that names the template, which is refused unless it makes a T.
    friend void Parse(const Data& data, EffectPool& pool) {
        Parse(data, pool.source);
        pool.source.template RequireAtTop<T>(data);
    }

private:
    std::vector<Ref<T>> instances;
    std::shared_ptr<FreePlaces> freePlaces = std::make_shared<FreePlaces>();
};

}  // namespace hexward
