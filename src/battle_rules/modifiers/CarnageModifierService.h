// The carnage look: while CARNAGE is current, each hit of a fighter that was sent to attack (from a
// building to a building of another owner) plays the one-shot carnage effect on the building it
// hits. Fighters sent to reinforce and fighters dropped without a source building never play it,
// even when their target changed owner before they arrived. The fighters it follows are kept in a
// set whose nodes come from a pool, so spawns and despawns allocate nothing once the set has held
// a battle's worth. Main thread only.
#pragma once

#include <memory_resource>
#include <unordered_set>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
class GameplayStateController;
class IFightersSpawner;
struct FighterSpawnInfo;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class CarnageModifierService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattleModifierService&, GameplayStateController&,
                                        IFightersSpawner&, BuildingsEventsBus&>;
    CarnageModifierService(const BattleModifierService& battleModifierService,
                           GameplayStateController& gameplayStateController,
                           IFightersSpawner& fightersSpawner, BuildingsEventsBus& buildingsEventsBus);
    CarnageModifierService(const CarnageModifierService&) = delete;
    CarnageModifierService& operator=(const CarnageModifierService&) = delete;

    void Initialize() override;
    // Unsubscribes and forgets the followed fighters.
    void Dispose() override;

private:
    [[nodiscard]] bool IsActive() const;
    void OnSpawned(const FighterSpawnInfo& info);
    void OnBuildingAttacked(Building& building, Fighter& fighter);

    const BattleModifierService& _battleModifierService;
    GameplayStateController& _gameplayStateController;
    IFightersSpawner& _fightersSpawner;
    BuildingsEventsBus& _buildingsEventsBus;
    std::pmr::unsynchronized_pool_resource _fighterNodes;
    std::pmr::unordered_set<const Fighter*> _affectedFighters{&_fighterNodes};
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
