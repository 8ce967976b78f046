/*
 * Turns the authoring entries of data files into components on entities. RegisterBakers enters a
 * baker under each authoring name, and has to run before a template that uses those names is
 * baked. Most bakers come from Author, which starts a component at zero, lets each listed Field
 * read its own key, and adds the result to the entity. Tags are registered by type, while
 * colliders and prefab holders have functions of their own. BakeHolder goes back through the same
 * registry to bake another template, then checks that the result has what its kind needs.
 */
#include "game/model/Baking.h"

#include "engine/data/Bounded.h"
#include "engine/data/Resources.h"
#include "engine/ecs/Bakers.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/HexMap.h"
#include "game/model/Components.h"
#include "game/model/Game.h"
#include "game/model/Tags.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

namespace hexward {
namespace {

// A number may be given the values that make sense for it; without them it takes any.
template <class Component, class Value>
struct Field {
    // The key in the data, which may differ from the member's name. The view does not own its text
    // and is kept inside the baker, so it must point to something that lasts, as a literal does.
    std::string_view name;
    Value Component::*member;
    // Infinity means no bound. ReadInto applies the range only when both ends are finite, so a
    // Field needs either both or neither.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    void ReadInto(const Data& authoring, Component& component) const {
        const auto field = authoring.Find(name);
        // An absent key leaves the member at the zero that Author gave it. The bounds are not
        // consulted then, so a value that must be present needs a check elsewhere, as a tower's
        // level has.
        if (!field) return;
        // Decided at compile time, so that the casts from double below are built only for numbers.
        // Members of other types go straight to Parse.
        if constexpr (std::is_arithmetic_v<Value>) {
            if (std::isfinite(low) && std::isfinite(high)) {
                // The bounds are held as double for every Field and cast here to the member's own
                // type, so they should be values that this type can hold.
                component.*member = Within<Value>(*field, static_cast<Value>(low), static_cast<Value>(high));
                return;
            }
        }
        Parse(*field, component.*member);
    }
};
// With these two guides a Field can be written without its template arguments: Field{"speed",
// &EnemyInfo::speed, 0, 100} takes the component and the value type from the member pointer.
template <class Component, class Value>
Field(const char*, Value Component::*) -> Field<Component, Value>;
template <class Component, class Value>
Field(const char*, Value Component::*, double, double) -> Field<Component, Value>;

// Enough for any board, and far from what a float loses count of.
constexpr double kMostOnBoard = 1e6;

// Lists the fields of a component that can be authored. All others start at zero, and entity handles at null.
template <class Component, class... Values>
void Author(std::string name, Field<Component, Values>... fields) {
    // Captures by value, because the baker runs after Author has returned and its parameters are
    // gone. When no fields are listed, the fold below is empty and authoring goes unused.
    Bakers::Get().Add(std::move(name), [=]([[maybe_unused]] const Data& authoring, World& world, Entity entity) {
        Component component{};
        (fields.ReadInto(authoring, component), ...);
        // The component is filled in locally and added in one go, after the last field has been
        // read.
        world.Add(entity, component);
    });
}

// The quoted names are the format of the data files. If a key is renamed here, ReadInto no longer
// finds the old one in existing files, and the member stays at zero. A member can be renamed
// freely as long as its key stays.
void AuthorComponents() {
    // An enemy that cannot be hurt would hold a level forever. One of speed 0 stands where it is, and can be shot.
    Author<EnemyInfo>("EnemyInfoAuthoring", Field{"maxHealth", &EnemyInfo::maxHealth, 1, kMostOnBoard},
                      Field{"health", &EnemyInfo::health, 1, kMostOnBoard},
                      Field{"damageReceived", &EnemyInfo::damageReceived}, Field{"speed", &EnemyInfo::speed, 0, 100},
                      Field{"enemyType", &EnemyInfo::enemyType}, Field{"findPath", &EnemyInfo::findPath});
    Author<EnemyComponent>("EnemyComponentAuthoring", Field{"startWordPosition", &EnemyComponent::startWordPosition},
                           Field{"endWordPosition", &EnemyComponent::endWordPosition},
                           Field{"startCellPosition", &EnemyComponent::startCellPosition},
                           Field{"endCellPosition", &EnemyComponent::endCellPosition});
    Author<EnemyIDComponent>("EnemyIDComponentAuthoring", Field{"enemyID", &EnemyIDComponent::enemyID});
    Author<PathFollow>("PathFollowAuthoring", Field{"point", &PathFollow::point}, Field{"end", &PathFollow::end});
    Author<EnemySlowDownComponent>("EnemySlowDownComponentAuthoring", Field{"timer", &EnemySlowDownComponent::timer},
                                   Field{"realSpeed", &EnemySlowDownComponent::realSpeed},
                                   Field{"slowDownTime", &EnemySlowDownComponent::slowDownTime});
    // Nothing of it can be authored: naming it in a template adds the component in its zero state.
    Author<WormHolePullComponent>("WormHolePullComponentAuthoring");
    Author<EnemyHealthBarComponent>(
        "EnemyHealthBarComponentAuthoring", Field{"healthWhenCreated", &EnemyHealthBarComponent::healthWhenCreated},
        Field{"offsetX", &EnemyHealthBarComponent::offsetX}, Field{"offsetY", &EnemyHealthBarComponent::offsetY});
    // The range for level holds only where the key is given. RequireWhatItsKindNeeds catches the
    // tower that leaves it out.
    Author<TowerInfo>("TowerInfoAuthoring", Field{"towerType", &TowerInfo::towerType},
                      Field{"level", &TowerInfo::level, 1, 3}, Field{"moneyValue", &TowerInfo::moneyValue},
                      Field{"damage", &TowerInfo::damage});
    // The key and the member have different names here, and the files go by the key.
    Author<TowerStatisticComponent>("TowerStatisticComponentAuthoring",
                                    Field{"dealedDamage", &TowerStatisticComponent::totalDamage});
    Author<EnemyFollow>("EnemyFollowAuthoring", Field{"searchType", &EnemyFollow::searchType});
    Author<ShootComponent>(
        "ShootComponentAuthoring", Field{"timeToShoot", &ShootComponent::timeToShoot},
        Field{"gunLength", &ShootComponent::gunLength}, Field{"gunsOffset", &ShootComponent::gunsOffset},
        Field{"waitAfterShot", &ShootComponent::waitAfterShot}, Field{"bulletCount", &ShootComponent::bulletCount},
        Field{"bulletType", &ShootComponent::bulletType});
    Author<MachineGunComponent>("MachineGunComponentAuthoring", Field{"gunsCount", &MachineGunComponent::gunsCount},
                                Field{"firingGun", &MachineGunComponent::firingGun});
    Author<ExplosionComponent>("ExplosionComponentAuthoring", Field{"radius", &ExplosionComponent::radius},
                               Field{"damage", &ExplosionComponent::damage},
                               Field{"cameraShakeDurationSeconds", &ExplosionComponent::cameraShakeDurationSeconds},
                               Field{"cameraShakeMagnitude", &ExplosionComponent::cameraShakeMagnitude});
    Author<WormHoleEffectComponent>("WormHoleEffectComponentAuthoring", Field{"size", &WormHoleEffectComponent::size},
                                    Field{"particleTime", &WormHoleEffectComponent::particleTime},
                                    Field{"wormHoleTime", &WormHoleEffectComponent::wormHoleTime},
                                    Field{"wormHoleDelay", &WormHoleEffectComponent::wormHoleDelay});
    Author<LaserComponent>(
        "LaserComponentAuthoring", Field{"isLaserActive", &LaserComponent::isLaserActive},
        Field{"laserDuration", &LaserComponent::laserDuration}, Field{"laserTimer", &LaserComponent::laserTimer},
        Field{"timeToReload", &LaserComponent::timeToReload}, Field{"reloadTimer", &LaserComponent::reloadTimer},
        Field{"rayCastDuration", &LaserComponent::rayCastDuration},
        Field{"rayCastTimer", &LaserComponent::rayCastTimer}, Field{"laserWidth", &LaserComponent::laserWidth},
        Field{"offset", &LaserComponent::offset});
    Author<DoubleLaserComponent>("DoubleLaserComponentAuthoring", Field{"speed", &DoubleLaserComponent::speed},
                                 Field{"rayCastDuration", &DoubleLaserComponent::rayCastDuration});
    Author<FlameComponent>("FlameComponentAuthoring", Field{"timer", &FlameComponent::timer},
                           Field{"shootInterval", &FlameComponent::shootInterval},
                           Field{"FireLengthFX", &FlameComponent::FireLengthFX},
                           Field{"FireParticleCountFX", &FlameComponent::FireParticleCountFX},
                           Field{"effectTimeMs", &FlameComponent::effectTimeMs},
                           Field{"rayCastIntervalTimeMs", &FlameComponent::rayCastIntervalTimeMs},
                           Field{"isBlue", &FlameComponent::isBlue});
    Author<FreezeComponent>("FreezeComponentAuthoring", Field{"timer", &FreezeComponent::timer},
                            Field{"shootInterval", &FreezeComponent::shootInterval},
                            Field{"effectLengthMS", &FreezeComponent::effectLengthMS},
                            Field{"rayCastIntervalMS", &FreezeComponent::rayCastIntervalMS},
                            Field{"freezeLengthFX", &FreezeComponent::freezeLengthFX},
                            Field{"slowDownSpeed", &FreezeComponent::slowDownSpeed},
                            Field{"slowDownTime", &FreezeComponent::slowDownTime});
    Author<BoltComponent>("BoltComponentAuthoring", Field{"activeBolts", &BoltComponent::activeBolts},
                          Field{"enemyAttackCount", &BoltComponent::enemyAttackCount},
                          Field{"slowDownTimeMs", &BoltComponent::slowDownTimeMs},
                          Field{"shootInterval", &BoltComponent::shootInterval}, Field{"timer", &BoltComponent::timer});
    Author<ImpulseComponent>("ImpulseComponentAuthoring", Field{"timer", &ImpulseComponent::timer},
                             Field{"shootTime", &ImpulseComponent::shootTime},
                             Field{"bubbleAreaParticleCount", &ImpulseComponent::bubbleAreaParticleCount},
                             Field{"areaRadius", &ImpulseComponent::areaRadius});
    Author<FollowBullet>("FollowBulletAuthoring", Field{"speed", &FollowBullet::speed},
                         Field{"damage", &FollowBullet::damage}, Field{"bulletType", &FollowBullet::bulletType});
    Author<Bullet>("BulletAuthoring", Field{"towerPos", &Bullet::towerPos}, Field{"direction", &Bullet::direction},
                   Field{"speed", &Bullet::speed}, Field{"bulletType", &Bullet::bulletType});
    Author<BulletTowerConnection>("BulletTowerConnectionAuthoring");
    Author<WormHoleComponent>("WormHoleComponentAuthoring", Field{"radius", &WormHoleComponent::radius});
}

// A tag has no values to read, so its type and name are enough. Each name is the type's own name
// followed by "Authoring", and a new tag should keep to that. TagTower, TagShooter and TagEnemy
// also steer the checks in RequireWhatItsKindNeeds.
void AuthorTags(Bakers& bakers) {
    bakers.Add<TagEnemy>("TagEnemyAuthoring");
    bakers.Add<TagEnemyTriangle>("TagEnemyTriangleAuthoring");
    bakers.Add<TagEnemyStopWalk>("TagEnemyStopWalkAuthoring");
    bakers.Add<TagTower>("TagTowerAuthoring");
    bakers.Add<TagShooter>("TagShooterAuthoring");
    bakers.Add<TagTowerImpulse>("TagTowerImpulseAuthoring");
    bakers.Add<TagUpgrade>("TagUpgradeAuthoring");
    bakers.Add<TagStopRotation>("TagStopRotationAuthoring");
    bakers.Add<TagBlockRotationAfterShoot>("TagBlockRotationAfterShootAuthoring");
    bakers.Add<TagStopShoot>("TagStopShootAuthoring");
    bakers.Add<TagExplosion>("TagExplosionAuthoring");
    bakers.Add<BulletWormHoleTag>("BulletWormHoleTagAuthoring");
    bakers.Add<WormHoleTag>("WormHoleTagAuthoring");
    bakers.Add<TagTileHealth>("TagTileHealthAuthoring");
    bakers.Add<FlameTag>("FlameTagAuthoring");
    bakers.Add<TagBackLaser>("TagBackLaserAuthoring");
    bakers.Add<TagFrontLaser>("TagFrontLaserAuthoring");
    bakers.Add<TagParticleEffect>("TagParticleEffectAuthoring");
    bakers.Add<TagShoot>("TagShootAuthoring");
}

// What the game takes for granted in every tower and every enemy: a tower without them could be neither selected
// nor sold, and an enemy without them would walk through every shot.
void RequireWhatItsKindNeeds(const std::string& path, PrefabType type, World& world, Entity source) {
    // The template's data is loaded only when a check fails, so that the error is raised on the
    // file that lacks the component. The code after a call counts on Fail not returning: info is
    // read right after the check that it is not null.
    const auto need = [&](bool has, std::string_view component, std::string_view kind) {
        if (!has) Resources::Get().LoadData(path).Fail(fmt::format("lacks {}, which every {} needs", component, kind));
    };
    // Rests on the order of PrefabType. The towers run from GUN to IMPULSE_GUN, and whatever else
    // comes no later than CELESTICAL_STAR is taken for an enemy. A new tower or enemy must be
    // placed inside its range, since a type outside both is checked for nothing.
    if (type >= PrefabType::GUN && type <= PrefabType::IMPULSE_GUN) {
        need(world.Has<TagTower>(source), "TagTowerAuthoring", "tower");
        const TowerInfo* info = world.Find<TowerInfo>(source);
        need(info, "TowerInfoAuthoring", "tower");
        // Level is 0 when the template names TowerInfoAuthoring without a level, because absent
        // keys skip the range of 1 to 3.
        need(info->level >= 1, "TowerInfoAuthoring.level", "tower");
        // Bought as one tower, it would aim, fire and upgrade as another.
        if (NameOf(info->towerType) != NameOf(type)) {
            // Raised on the towerType entry itself, not on the whole file, so that the message
            // leads to the value to change.
            Resources::Get().LoadData(path)["TowerInfoAuthoring"]["towerType"].Fail(
                fmt::format("expected {}, the tower that this template is made for", NameOf(type)));
        }
        need(world.Has<TowerStatisticComponent>(source), "TowerStatisticComponentAuthoring", "tower");
        // Asked only of towers with TagShooter; a tower without that tag passes with no
        // ShootComponent.
        need(!world.Has<TagShooter>(source) || world.Has<ShootComponent>(source), "ShootComponentAuthoring",
             "tower that shoots bullets");
    } else if (type <= PrefabType::CELESTICAL_STAR) {
        need(world.Has<TagEnemy>(source), "TagEnemyAuthoring", "enemy");
        need(world.Has<EnemyComponent>(source), "EnemyComponentAuthoring", "enemy");
        need(world.Has<Collider>(source), "Collider", "enemy");
    }
}

// The template is baked into an entity of its own. The holder gets only a PrefabComponent, which
// pairs that entity with its type, and the tag TagPrefabStartLoaded.
void BakeHolder(const Data& authoring, World& world, Entity holder) {
    const auto type = authoring["type"].As<PrefabType>();
    const std::string path = ResourcePathOf(authoring["Prefab"], ".json");
    // Declared outside the try block because it is still needed after it.
    Entity source;
    try {
        source = Bakers::Get().BakeTemplate(path);
        // Has to follow BakeTemplate, since it looks for components on the finished entity.
        RequireWhatItsKindNeeds(path, type, world, source);
    } catch (const DataError& refused) {
        // Told by the entry that names it as well, which may point to a file of another kind or give another type.
        authoring["Prefab"].Fail(
            fmt::format("the {} template that it names is refused: {}", NameOf(type), refused.what()));
    }
    // Reached only with a template that was baked and passed its checks, as the handler above ends
    // in Fail. A refused template therefore leaves the holder without either component.
    world.Add(holder, PrefabComponent{source, type});
    world.Add<TagPrefabStartLoaded>(holder);
}

// Turns a list of layer names into a mask, one bit for each name. "Towers" is at index 7 and
// "Enemies" at index 9, so the two together give 128 + 512 = 640. An empty list gives 0, and a
// name listed twice changes nothing.
std::uint32_t LayerBits(const Data& names) {
    // In the order of the bits of Game::Layer.
    constexpr auto kLayers = Names("One", "Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Particle",
                                   "Towers", "Bullets", "Enemies");
    // Ties the list to the enum: countr_zero turns the flag of Enemies into its index, and the
    // build stops if another name stands there. It catches a name added or dropped before that
    // point, but not two earlier names that have changed places, so their order must be kept by
    // hand.
    static_assert(kLayers[std::countr_zero<std::uint32_t>(Game::Layer::Enemies)] == "Enemies");
    std::uint32_t bits = 0;
    for (const Data& name : names.Items()) {
        const auto layer = std::ranges::find(kLayers, name.As<std::string>());
        // Must come before the shift: for an unknown name the index would be 10, one past the last
        // layer, and would set a bit that no name stands for.
        if (layer == kLayers.end()) name.Fail("unknown layer");
        bits |= 1u << (layer - kLayers.begin());
    }
    return bits;
}

void BakeCollider(const Data& authoring, World& world, Entity entity) {
    // The first mask says which layers the body is in, the second which ones it meets. Both are
    // plain numbers from LayerBits, so the compiler would not notice if they were swapped.
    SphereShape shape{.filter = {LayerBits(authoring["belongsTo"]), LayerBits(authoring["collidesWith"])}};
    // A body that reached further than the next cell's centre would be hit, or heal, across its neighbours.
    shape.radius = Within<float>(authoring["radius"], 0.001f, HexMap::kCellSpacing);
    authoring.Read("isTrigger", shape.isTrigger);
    // The local shape is copied into shared ownership, since it ends with this call. Each baked
    // collider gets a shape of its own.
    world.Add(entity, Collider{std::make_shared<SphereShape>(shape)});
}

}  // namespace

// Only fills the registry. Authoring data is read later, when a template is baked and its entries
// call these bakers.
void RegisterBakers() {
    Bakers& bakers = Bakers::Get();
    AuthorComponents();
    AuthorTags(bakers);
    bakers.Add("PrefabComponentAuthoring", BakeHolder);
    bakers.Add("Collider", BakeCollider);
    // Velocity, TriggerContacts and Collider go by their bare names in the data, without the
    // "Authoring" ending that the others have.
    Author<Velocity>("Velocity", Field{"linear", &Velocity::linear});
    Author<TriggerContacts>("TriggerContacts");
}

}  // namespace hexward
