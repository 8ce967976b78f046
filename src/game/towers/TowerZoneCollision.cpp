#include "game/towers/TowerZoneCollision.h"

#include "engine/core/Numbers.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/physics/Bodies.h"
#include "game/model/Tags.h"
#include "game/towers/HitRule.h"

#include <algorithm>
#include <functional>

namespace hexward {
namespace {

using Zone = std::span<const TriggerContact>;

// Null for what is no enemy, or as good as dead.
const EnemyInfo* FindCandidate(World& world, Entity entity) {
    const EnemyInfo* info = world.Find<EnemyInfo>(entity);
    return info && !IsDoomed(*info) ? info : nullptr;
}

// A zone may hold thousands, but it is in entity order, so keeping a target costs next to nothing.
bool IsCandidateIn(World& world, Zone zone, Entity entity) {
    return FindCandidate(world, entity) && std::ranges::binary_search(zone, entity, {}, &TriggerContact::other);
}

Entity ChooseFirst(World& world, Zone zone) {
    for (const TriggerContact& contact : zone) {
        if (FindCandidate(world, contact.other)) return contact.other;
    }
    return {};
}

// Offers each candidate in turn to `beatsBest`, and returns the last one that it took.
template <class BeatsBest>
Entity ChooseBest(World& world, Zone zone, BeatsBest beatsBest) {
    Entity best;
    for (const TriggerContact& contact : zone) {
        const EnemyInfo* info = FindCandidate(world, contact.other);
        if (info && beatsBest(contact.other, *info)) best = contact.other;
    }
    return best;
}

template <class IsBetter>
Entity ChooseById(World& world, Zone zone, unsigned bestId, IsBetter isBetter) {
    return ChooseBest(world, zone, [&](Entity enemy, const EnemyInfo&) {
        const auto* id = world.Find<EnemyIDComponent>(enemy);
        if (!id || !isBetter(id->enemyID, bestId)) return false;
        bestId = id->enemyID;
        return true;
    });
}

// Not a plain ranking by type: to take over, an enemy must also be older than the best so far.
template <class IsAsGood>
Entity ChooseByType(World& world, Zone zone, int bestType, IsAsGood isAsGood) {
    unsigned bestId = std::numeric_limits<unsigned>::max();
    return ChooseBest(world, zone, [&](Entity enemy, const EnemyInfo& info) {
        const int type = static_cast<int>(info.enemyType);
        if (!isAsGood(type, bestType)) return false;
        const unsigned id = world.Get<EnemyIDComponent>(enemy).enemyID;
        if (id >= bestId) return false;
        bestType = type;
        bestId = id;
        return true;
    });
}

Entity ChooseFastest(World& world, Zone zone) {
    float bestSpeed = 0;
    return ChooseBest(world, zone, [&](Entity, const EnemyInfo& info) {
        const bool faster = info.speed > bestSpeed;
        if (faster) bestSpeed = info.speed;
        return faster;
    });
}

Entity Choose(World& world, Zone zone, EnemySearchType searchType) {
    switch (searchType) {
        case EnemySearchType::BiggestID: return ChooseById(world, zone, 0, std::greater{});
        case EnemySearchType::SmallestID: return ChooseById(world, zone, kMaxInt, std::less{});
        case EnemySearchType::Strongest: return ChooseByType(world, zone, 0, std::greater_equal{});
        case EnemySearchType::Weakest: return ChooseByType(world, zone, kMaxInt, std::less_equal{});
        case EnemySearchType::Fastest: return ChooseFastest(world, zone);
        default: return ChooseFirst(world, zone);
    }
}

}  // namespace

void TowerZoneCollision::Update(World& world, float) {
    for (auto [tower, contacts, follow] : world.Query<TriggerContacts, EnemyFollow>().With<TagTower>()) {
        if (IsCandidateIn(world, contacts.list, follow.entity)) continue;
        if (world.Has<TagBlockRotationAfterShoot>(tower)) EndFixedStepCommandBuffer::Get().Add<TagStopRotation>(tower);
        follow.entity = Choose(world, contacts.list, follow.searchType);
    }
}

}  // namespace hexward
