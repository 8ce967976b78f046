// How the game's components and tags are written in an entity template.
#pragma once

namespace hexward {

void RegisterBakers();

}  // namespace hexward
