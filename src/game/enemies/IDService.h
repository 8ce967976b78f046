// Hands out enemy identifiers, in order of appearance. They run on from level to level.
#pragma once

#include "engine/core/AppStatic.h"

namespace hexward {

class IDService {
public:
    static unsigned FREE_ID() { return freeID++; }

private:
    static inline unsigned& freeID = AppStatic(1u);
};

}  // namespace hexward
