// The flash at the muzzle of a sniper. The other towers have none.
#pragma once

#include "game/model/Records.h"

namespace hexward {

class MuzzleService {
public:
    void HandleMuzzleEffect(const MuzzleDTO& muzzleDTO) const;
};

}  // namespace hexward
