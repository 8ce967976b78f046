#include "game/model/LevelTemplate.h"

namespace hexward {

LevelTemplate::LevelTemplate(std::string_view path, std::string_view needs) : path(path), needs(needs) {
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
    for (const LevelTemplate* made : Declared()) {
        const Template loaded = made->Load();
        if (!made->needs.empty()) loaded.Require(made->needs);
        loaded.CheckFields();
    }
}

}  // namespace hexward
