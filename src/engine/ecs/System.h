// Systems, the rules that run over the entities, and the groups that give them their order.
#pragma once

#include "engine/core/Facility.h"
#include "engine/reactive/Lifetime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace hexward {

class World;

// A system lives as long as the application, and owns the subscriptions that its constructor makes.
class System : public Lifetime {
public:
    virtual ~System() = default;
    virtual void Update(World& world, float dt) = 0;

    bool enabled = true;
};

// Runs its members in the order in which they were added. One that throws is logged, and the others still run.
class SystemGroup : public System {
public:
    template <class T>
    T& Add(std::string_view name) {
        auto system = std::make_unique<T>();
        T& added = *system;
        members.push_back({name, std::move(system)});
        return added;
    }

    void Update(World& world, float dt) override;
    void Clear() { members.clear(); }

private:
    struct Member {
        std::string_view name;
        std::unique_ptr<System> system;
    };

    std::vector<Member> members;
};

// Runs its members once for every whole step of game time, and plays the fixed-step command buffer back after each.
class FixedStepGroup : public SystemGroup, public Facility<FixedStepGroup> {
public:
    static constexpr float kStep = 1.0f / 60;

    void Update(World& world, float dt) override;

private:
    double unspent = 0;
};

// The group of all systems: it runs once a frame, and then plays the end-of-simulation command buffer back.
class SimulationGroup : public SystemGroup, public Facility<SimulationGroup> {
public:
    void Update(World& world, float dt) override;
};

}  // namespace hexward
