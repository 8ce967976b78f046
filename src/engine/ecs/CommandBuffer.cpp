/*
 * Swaps the recorded blocks out before running them, so commands that record more cannot move the
 * closure being run.
 */
#include "engine/ecs/CommandBuffer.h"

namespace hexward {

void CommandBuffer::Playback(World& world) {
    playing.clear();
    playing.swap(blocks);
    for (std::size_t next = 0; next < playing.size();) {
        const Runner run = *std::launder(reinterpret_cast<const Runner*>(&playing[next]));
        next += run(&playing[next + 1], world);
    }
}

}  // namespace hexward
