/*
 * Lays a beam between two points, turns its object along it, and passes width and colour on to the
 * flare when they change.
 */
#include "game/effects/LaserLine.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace hexward {

void LaserLine::Load(const Fields& fields) {
    fields.Require("line", line);
    fields.Require("flare", flare);
    fields.Require("color", color);
    fields.Require("doubleColor", doubleColor);
}

void LaserLine::Show(Vec3 from, Vec3 to, float width, bool isDouble) {
    const Color tint = isDouble ? doubleColor : color;
    // The line itself remembers the look last set, so a beam that merely moves leaves the flare's
    // properties alone.
    if (width != line->widthMultiplier || tint != line->color) SetLook(width, tint);
    line->positions = {from, to};
    Object().SetWorldPosition(from);
    // From (0, 0) to (1, 1) this is 45 degrees.
    Object().rotation = RotationAboutZ(std::atan2(to.y - from.y, to.x - from.x) * kRadiansToDegrees);
    Object().SetActive(true);
}

void LaserLine::SetLook(float width, Color tint) {
    line->widthMultiplier = width;
    line->color = tint;
    flare->SetFloat("Width", width);
    flare->SetVector("Color", Vec4{tint.r, tint.g, tint.b, 1});
}

}  // namespace hexward
