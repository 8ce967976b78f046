// The tower sheet's answer.
#pragma once

#include "game/model/Enums.h"

namespace hexward {

struct TowerDialogResult {
    TowerType Tower{};
};

}  // namespace hexward
