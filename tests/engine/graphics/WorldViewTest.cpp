/*
 * Builds a stage from JSON objects, world entities and particles, steps it, and reads back the
 * drawn quads, the vertices or the point a ray meets. The expected pixels rest on world (0, 0)
 * lying at (540, 960), with 100 pixels to a unit.
 */
#include "engine/graphics/EntityGraphics.h"
#include "engine/graphics/LatticeMesh.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/StageTest.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using WorldViewTest = StageTest;

TEST_F(WorldViewTest, ObjectsAndEntitiesShareOneOrder) {
    Place(R"({"position": [1, 0], "scale": 2, "rotation": 90, "children": [
        {"position": [1, 0], "SpriteRenderer": {"sprite": "Sprites/Particles/dot", "size": [1, 0.5], "order": 5}},
        {"active": false, "SpriteRenderer": {"sprite": "Sprites/Particles/dot"}}]})");
    Bakers::Get().Bake(Data::FromText(R"({"EntitySprite": {"sprite": "Sprites/Particles/dot"}})", "entity"));
    World& world = World::Get();
    for (const float length : {0.5f, -0.5f}) {
        const Entity bar = world.Create();
        world.Add(bar, EntityQuad{.order = 9});
        world.Add(bar, WorldMatrix{{{length, 0, 0, 0}, {0, 0.1f, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}}});
    }
    app.Step(0.1f);
    // The child ends at (1, 0) + 2 * (1, 0) turned by 90 degrees = (1, 2), so its 2 by 1 quad
    // stands upright around (640, 1160). Its order 5 puts it between the baked sprite and the bar
    // of order 9. The inactive child adds nothing, and the two bars give one quad between them.
    EXPECT_THAT(DrawnQuads(),
                ElementsAre(Rect{490, 910, 100, 100}, Rect{590, 1060, 100, 200}, Rect{515, 1055, 50, 10}));
}

TEST_F(WorldViewTest, AParticleSpellsItsPackedCellsUntilItsLifeEnds) {
    auto& system = Place(R"({"ParticleSystem": {"atlas": "Sprites/Particles/dot"}})").Get<ParticleSystem>();
    // Two decimal digits name a cell: 661929 spells 66, 19, 29, and 90000 spells 09 with its
    // leading zero dropped. The 4 ends the row there.
    system.Emit({.size = {4, 1, 1}, .custom1 = {661929, 90000, 0, 0}, .custom2 = {0, 0, 0, 4}});
    app.Step(0.5f);
    app.Draw(list);
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < list.Vertices().size(); i += 6) cells.emplace_back(list.Vertices()[i].uv * 10.f + 0.5f);
    EXPECT_THAT(cells, ElementsAre(Cell{6, 6}, Cell{1, 9}, Cell{2, 9}, Cell{0, 9}));
    app.Step(0.5f);
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(WorldViewTest, ARayMeetsTheLatticeWhoseNormalsFollowItsShape) {
    auto& mesh = Place(R"({"position": [0, 0, 30], "scale": 2, "LatticeMesh": {"size": [2, 2], "cells": [2, 2]}})")
                     .Get<LatticeMesh>();
    // Scale 2 makes the mesh 4 units wide, so its edge lies at pixel 740: 750 misses, and 690
    // meets x = 1.5.
    EXPECT_FALSE(mesh.CastFromCamera({750, 960}));
    EXPECT_NEAR(glm::distance(mesh.CastFromCamera({690, 960}).value().point, {1.5f, 0, 30}), 0, 1e-4);

    std::vector<Vec3> tilted = mesh.Vertices();
    for (Vec3& vertex : tilted) vertex.z = vertex.x;
    mesh.SetVertices(tilted);
    mesh.RecomputeNormals();
    for (const Vec3 normal : mesh.Normals()) EXPECT_NEAR(glm::dot(normal, DirectionOf({1, 0, -1})), 1, 1e-5);
}

}  // namespace
}  // namespace hexward
