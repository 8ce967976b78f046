// How a tower that is for sale is shown, wherever that is.
#pragma once

#include "engine/graphics/Sprite.h"

namespace hexward {

// By the name that the catalogue gives it.
inline Sprite TowerSprite(const std::string& name) {
    return Sprite::Load("Sprites/" + name);
}

// Of its picture and its price.
constexpr Color OfferColor(bool available) {
    return {1, 1, 1, available ? 1 : 0.27f};
}

}  // namespace hexward
