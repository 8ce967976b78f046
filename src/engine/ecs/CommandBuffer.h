// Changes to entities, recorded now and made later in the order of recording.
#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace hexward {

// A command for an entity that is gone by then does nothing. Recording does not allocate once the buffer has grown,
// and for that a command's closure may capture plain values and pointers only.
class CommandBuffer {
public:
    void Destroy(Entity entity) {
        Record([entity](World& world) { world.Destroy(entity); });
    }

    template <class T>
    void Add(Entity entity, T value = {}) {
        Record([entity, value](World& world) { world.Add(entity, value); });
    }

    template <class T>
    void Remove(Entity entity) {
        Record([entity](World& world) { world.Remove<T>(entity); });
    }

    // Copies the template and calls `setUp(World&, Entity)` with the copy.
    template <class SetUp>
    void Instantiate(Entity source, SetUp setUp) {
        Record([source, setUp](World& world) {
            if (world.Exists(source)) setUp(world, world.Instantiate(source));
        });
    }

    // Calls `command(World&)`.
    template <class Command>
    void Record(const Command& command) {
        static_assert(std::is_trivially_copyable_v<Command> && alignof(Command) <= alignof(Block));
        constexpr std::size_t blockCount = 1 + (sizeof(Command) + sizeof(Block) - 1) / sizeof(Block);
        const std::size_t start = blocks.size();
        blocks.resize(start + blockCount);
        ::new (&blocks[start]) Runner([](const Block* stored, World& world) {
            Guarded("A deferred command", [&] { (*std::launder(reinterpret_cast<const Command*>(stored)))(world); });
            return blockCount;
        });
        ::new (&blocks[start + 1]) Command(command);
    }

    // Makes the recorded changes and empties the buffer. What they record in turn waits for the next playback.
    // A command that throws is logged, and the others still run.
    void Playback(World& world);

private:
    // A command is one block that holds its runner, then the blocks that hold its closure.
    struct Block {
        alignas(void*) std::byte bytes[sizeof(void*)];
    };
    // Runs the closure, and says how many blocks the command took.
    using Runner = std::size_t (*)(const Block* closure, World& world);

    std::vector<Block> blocks;
    std::vector<Block> playing;
};

// Played back after the last system of each frame.
class EndSimulationCommandBuffer : public CommandBuffer, public Facility<EndSimulationCommandBuffer> {};

// Played back after the last system of each fixed step.
class EndFixedStepCommandBuffer : public CommandBuffer, public Facility<EndFixedStepCommandBuffer> {};

}  // namespace hexward
