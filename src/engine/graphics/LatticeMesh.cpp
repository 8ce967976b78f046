/*
 * Keeps a grid of vertices in the object's space and draws the edges between neighbours, coloured
 * by how far their ends are bent. Load settles the number of cells, and OnCreate then lays out the
 * vertices, whose number stays the same from there on. SetVertices leaves the normals as they
 * were, so RecomputeNormals must follow it if they are to match the new shape.
 */
#include "engine/graphics/LatticeMesh.h"

#include "engine/core/Screen.h"
#include "engine/graphics/Colors.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr int kMaxCells = 200;
constexpr Vec3 kTowardsCamera{0, 0, -1};

}  // namespace

void LatticeMesh::Load(const Fields& fields) {
    blend = Blend::Additive;
    PaintedDrawable::Load(fields);
    fields.Read("bentColor", bentColor);
    fields.Read("lineWidth", lineWidth);
    fields.Read("size", size);
    fields.Read("cells", cells);
    // At least 1, because RestAt divides by it, and at most 200 a side, which makes 201 * 201 =
    // 40401 vertices.
    cells = glm::clamp(cells, 1, kMaxCells);
}

void LatticeMesh::OnCreate() {
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) vertices.push_back(RestAt(column, row));
    }
    normals.assign(vertices.size(), kTowardsCamera);
}

void LatticeMesh::SetVertices(std::span<const Vec3> moved) {
    if (moved.size() != vertices.size()) throw std::invalid_argument("a mesh cannot change its number of vertices");
    vertices.assign(moved.begin(), moved.end());
}

void LatticeMesh::RecomputeNormals() {
    const auto at = [&](int column, int row) { return vertices[IndexAt(column, row)]; };
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            // On the border IndexAt clamps the missing neighbour to the vertex itself, so the
            // difference spans one cell instead of two. `up` comes first in the cross product so
            // that a flat sheet gives (0, 0, -1).
            const Vec3 right = at(column + 1, row) - at(column - 1, row);
            const Vec3 up = at(column, row + 1) - at(column, row - 1);
            normals[IndexAt(column, row)] = DirectionOf(glm::cross(up, right));
        }
    }
}

std::optional<LatticeMesh::Hit> LatticeMesh::CastFromCamera(Vec2 screenPoint) const {
    if (!IsActive()) return std::nullopt;
    const Vec3 point{Vec2(Camera::Current().ScreenToWorld(screenPoint)), Object().WorldPosition().z};
    // Tests the resting rectangle, so bending the sheet does not change what is hit.
    if (!Rect{-size.x / 2, -size.y / 2, size.x, size.y}.Contains(Object().ToLocal(point))) return std::nullopt;
    return Hit{point, kTowardsCamera};
}

void LatticeMesh::Draw(DrawList& list) const {
    const Rect view = Screen::Get().Area();
    Paint paint = GetPaint();
    const auto edge = [&](Cell a, Cell b) {
        const Vec2 from = vertices[IndexAt(a.x, a.y)], to = vertices[IndexAt(b.x, b.y)];
        if (!view.Contains(list.transform(from)) && !view.Contains(list.transform(to))) return;
        paint.color = Mixed(color, bentColor, (BendAt(a.x, a.y) + BendAt(b.x, b.y)) / 2);
        list.Line(from, to, lineWidth, paint, 1);
    };
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            // Each vertex draws just the edges to its left and below it, so no edge is drawn
            // twice.
            if (column > 0) edge({column - 1, row}, {column, row});
            if (row > 0) edge({column, row - 1}, {column, row});
        }
    }
}

// Places beyond the edge stand for the edge.
std::size_t LatticeMesh::IndexAt(int column, int row) const {
    return static_cast<std::size_t>(std::clamp(row, 0, cells.y) * (cells.x + 1) + std::clamp(column, 0, cells.x));
}

Vec3 LatticeMesh::RestAt(int column, int row) const {
    return {(Vec2(column, row) / Vec2(cells) - 0.5f) * size, 0};
}

// From 0 at rest to 1 for a vertex that has moved by half a cell, or tilted edge-on.
float LatticeMesh::BendAt(int column, int row) const {
    const std::size_t index = IndexAt(column, row);
    // With 20 cells across a width of 10, a cell is 0.5 wide, and a move of 0.25 gives 0.25 * 2 *
    // 20 / 10 = 1.
    const float moved = glm::distance(vertices[index], RestAt(column, row)) * 2 * static_cast<float>(cells.x) / size.x;
    // The x and y of a unit normal have length 0 when it faces the camera and 1 when it is
    // edge-on.
    return std::min(moved + glm::length(Vec2(normals[index])), 1.f);
}

}  // namespace hexward
