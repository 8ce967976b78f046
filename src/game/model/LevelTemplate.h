// A template that the game makes by its resource path while a level is played, such as the highlight of a drag or the
// overlay of an upgrade. Each is declared once, at namespace scope where it is made, and a level reads every one
// through as it loads: a fault in one refuses the level at once, rather than at the tap that needs it, and one that is
// added later is read through with the others.
//
//     const LevelTemplate kHighlight("neon");
//     highlight = kHighlight.Load();
#pragma once

#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

namespace hexward {

class LevelTemplate {
public:
    // `needs` names the behaviour at its top that the game drives, if there is one: without it the template would be
    // made and do nothing.
    explicit LevelTemplate(std::string_view path, std::string_view needs = {});
    LevelTemplate(const LevelTemplate&) = delete;
    LevelTemplate& operator=(const LevelTemplate&) = delete;

    Template Load() const { return Template::Load(path); }
    std::string_view Path() const { return path; }

    // Every one declared, in no fixed order.
    static const std::vector<const LevelTemplate*>& All();
    // Reads each through, down to the looks of its effects, and throws what is wrong with the first that is broken.
    static void CheckAll();

private:
    static std::vector<const LevelTemplate*>& Declared();

    std::string_view path;
    std::string_view needs;
};

}  // namespace hexward
