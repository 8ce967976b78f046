#include "game/model/LevelTemplate.h"

namespace hexward {

LevelTemplate::LevelTemplate(std::string_view path) : path(path) {
    Declared().push_back(this);
}

std::vector<const LevelTemplate*>& LevelTemplate::Declared() {
    // Filled while the program starts, before any level, and the same for every run of the application after.
    static std::vector<const LevelTemplate*> declared;
    return declared;
}

const std::vector<const LevelTemplate*>& LevelTemplate::All() {
    return Declared();
}

void LevelTemplate::CheckAll() {
    for (const LevelTemplate* made : Declared()) made->Load().CheckFields();
}

}  // namespace hexward
