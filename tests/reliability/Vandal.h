// Damages texts at random: crudely, as a disk might, and with some care, as a careless or hostile author might.
#pragma once

#include <string>

namespace hexward {

class RandomStream;

class Vandal {
public:
    explicit Vandal(RandomStream& random) : random(random) {}

    // Cuts it short, or changes, drops, repeats or inserts bytes.
    std::string DamageText(std::string text);
    // Mostly still JSON, but with values of the wrong type or size, or missing, or repeated.
    std::string DamageJson(const std::string& text);
    // The same, for the JSON that one member holds as a string.
    std::string DamageJsonInside(const std::string& text, const std::string& member);
    // A level with other cells in its map: walls, gaps and portals in any place.
    std::string RedrawMap(const std::string& level);
    // An alert's body, made of sound and unsound tags.
    std::string Markup();

private:
    RandomStream& random;
};

}  // namespace hexward
