// A sheet of vertices that code can bend, drawn as a lattice that lights up where it is out of shape.
#pragma once

#include "engine/graphics/Drawable.h"

#include <optional>
#include <span>
#include <vector>

namespace hexward {

// At rest it is a rectangle of "size", centred on its object and cut into "cells" ([columns, rows]).
class LatticeMesh : public PaintedDrawable {
public:
    struct Hit {
        Vec3 point;
        Vec3 normal;
    };

    // `color` is that of the lattice at rest.
    Color bentColor;
    float lineWidth = 0.012f;

    // In the object's space, row by row from the bottom.
    const std::vector<Vec3>& Vertices() const { return vertices; }
    // Throws unless there are as many as before.
    void SetVertices(std::span<const Vec3> moved);
    // At rest they point at the camera, along -z.
    const std::vector<Vec3>& Normals() const { return normals; }
    void RecomputeNormals();

    // Where the camera's ray through a screen point meets the sheet at rest, in the world.
    std::optional<Hit> CastFromCamera(Vec2 screenPoint) const;

    void Draw(DrawList& list) const override;

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    std::size_t IndexAt(int column, int row) const;
    Vec3 RestAt(int column, int row) const;
    float BendAt(int column, int row) const;

    Vec2 size{10, 16};
    Cell cells{20, 32};
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
};

}  // namespace hexward
