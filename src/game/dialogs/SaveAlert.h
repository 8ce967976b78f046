// Tells the player, once and in the game, when progress is not being saved: which file, why, and what to do.
#pragma once

namespace hexward {

class SaveAlert {
public:
    // For the whole run: a trouble found at the start is told at the first scene, and one that a save meets later in
    // the frame after. It is told again only once a save has gone through in between.
    static void Watch();
};

}  // namespace hexward
