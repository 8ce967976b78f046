// The yardstick for a frame: the plain way to find the overlaps alone, by testing every zone and every bullet against
// every enemy. The circles are those of the scene that Frame measures.
#include "Siege.h"
#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "game/model/Components.h"

#include <benchmark/benchmark.h>

namespace hexward {
namespace {

constexpr int kZones = 60;
constexpr int kBullets = 200;
constexpr float kBulletRadius = 0.06f;
constexpr float kStep = 1.0f / 60;
// The enemies turn round this often, and so stay on the board.
constexpr int kStepsPerLeg = 30;
constexpr int kSteps = 600;

struct Circle {
    Vec2 centre;
    float radius;
};

struct Contact {
    std::uint32_t enemy;
    ContactState state;
};

// Compares squares, which spares a square root. Circles that only touch count as overlapping. With
// radii 0.06 and 0.5 the reach is 0.56, so an offset of (0.5, 0.2) overlaps, for 0.29 is at most
// 0.3136.
bool Overlap(const Circle& a, const Circle& b) {
    const Vec2 offset = a.centre - b.centre;
    const float reach = a.radius + b.radius;
    return offset.x * offset.x + offset.y * offset.y <= reach * reach;
}

class AllPairsLoop {
public:
    // Copies the circles out of the world once; the steps then work on the copies alone and leave
    // the world as it was.
    explicit AllPairsLoop(World& world) {
        const auto circleOf = [&](Entity body) {
            const LocalTransform& transform = world.Get<LocalTransform>(body);
            return Circle{transform.position, world.Get<Collider>(body).shape->radius * transform.scale};
        };
        for (auto [tower, info] : world.Query<TowerInfo>()) zones.push_back(circleOf(tower));
        for (auto [enemy, info, path] : world.Query<EnemyInfo, PathFollow>()) {
            enemies.push_back(circleOf(enemy));
            // Set once from the point each enemy is heading for now, so it walks a straight line
            // here instead of following its path.
            velocities.emplace_back(DirectionOf(path.point - Vec3{enemies.back().centre, 0}) * info.speed);
        }
        // Each is somewhere between a tower and the rim of its zone.
        RandomStream random(1);
        for (int i = 0; i < kBullets; ++i) {
            const Circle& zone = random.Pick(zones);
            const float angle = random.Range(0, 2 * kPi);
            const Vec2 flown = Vec2{std::cos(angle), std::sin(angle)} * random.Range(0, zone.radius);
            bullets.push_back({zone.centre + flown, kBulletRadius});
        }
        // One byte for each pair of zone and enemy, at zone * enemies + enemy. It must be sized
        // after both lists are filled, and they must not grow later. All start at 0, so an enemy
        // that is inside at the first step is reported as Enter.
        wasInside.resize(zones.size() * enemies.size());
        contacts.resize(zones.size());
    }

    void Step() {
        // Steps 0 to 29 go forward and 30 to 59 go back, so every 60 steps the enemies are where
        // they began, but for rounding.
        const float dt = steps++ / kStepsPerLeg % 2 == 0 ? kStep : -kStep;
        for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i].centre += velocities[i] * dt;
        for (std::size_t zone = 0; zone < zones.size(); ++zone) ListContacts(zone);
        ListHits();
    }

    void Report(benchmark::State& state) const {
        for (const auto& list : contacts) state.counters["contacts"] += static_cast<double>(list.size());
        state.counters["bulletOverlaps"] = static_cast<double>(hits.size());
    }

private:
    void ListContacts(std::size_t zone) {
        const Circle circle = zones[zone];
        const std::span<const Circle> all = enemies;
        std::uint8_t* was = &wasInside[zone * all.size()];
        std::vector<Contact>& list = contacts[zone];
        list.clear();
        for (std::uint32_t enemy = 0; enemy < all.size(); ++enemy) {
            const bool inside = Overlap(circle, all[enemy]);
            // A pair that was apart and still is gives no contact. Past this line, not being
            // inside means that the enemy has just left.
            if (!inside && !was[enemy]) continue;
            list.push_back({enemy, !inside      ? ContactState::Exit
                                   : was[enemy] ? ContactState::Stay
                                                : ContactState::Enter});
            // Written only after the state above has been chosen from the old value.
            was[enemy] = inside;
        }
    }

    void ListHits() {
        const std::span<const Circle> all = enemies;
        // Clearing keeps the capacity, so once the lists have grown the steps stop allocating.
        hits.clear();
        for (std::uint32_t bullet = 0; bullet < bullets.size(); ++bullet) {
            const Circle circle = bullets[bullet];
            for (std::uint32_t enemy = 0; enemy < all.size(); ++enemy) {
                // A bullet is listed once for each enemy that it touches, not just for the first.
                if (Overlap(circle, all[enemy])) hits.push_back({bullet, enemy});
            }
        }
    }

    std::vector<Circle> zones;
    std::vector<Circle> bullets;
    std::vector<Circle> enemies;
    std::vector<Vec2> velocities;
    int steps = 0;

    // A row of enemies for each zone.
    std::vector<std::uint8_t> wasInside;
    std::vector<std::vector<Contact>> contacts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hits;
};

void AllPairs(benchmark::State& state) {
    const Siege siege(kZones, static_cast<int>(state.range(0)));
    AllPairsLoop loop(World::Get());
    // Fewer enemies get more steps, 6000 for 1000 and 600 for 10000, so a batch tests about as
    // many pairs either way. The loop below must run exactly the batch's count, since the time is
    // reported per step.
    while (state.KeepRunningBatch(kSteps * 10000 / state.range(0))) {
        for (int step = 0; step < kSteps * 10000 / state.range(0); ++step) loop.Step();
        benchmark::ClobberMemory();
    }
    loop.Report(state);
}
BENCHMARK(AllPairs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexward
