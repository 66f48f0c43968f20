/*
 * Follows fighters from spawn to despawn in a set of raw pointers and uses that set to decide
 * which hits play the carnage effect. The spawn handler is the only place that adds an entry, and
 * it judges the owners as they are at that moment. The attack handler only reads the set. Nothing
 * is followed until Initialize subscribes the handlers.
 */
#include "battle_rules/modifiers/CarnageModifierService.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {

CarnageModifierService::CarnageModifierService(const BattleModifierService& battleModifierService,
                                               GameplayStateController& gameplayStateController,
                                               IFightersSpawner& fightersSpawner,
                                               BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _gameplayStateController(gameplayStateController),
      _fightersSpawner(fightersSpawner),
      _buildingsEventsBus(buildingsEventsBus) {
    // Buckets for a full pool up front, so following fighters never rehashes in a battle.
    _affectedFighters.reserve(FightersSpawner::MaxPrewarmedFighters);
}

void CarnageModifierService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] {
        // Under CARNAGE the set is left alone here, so fighters recorded before this event stay
        // followed.
        if (!IsActive()) {
            _affectedFighters.clear();
        }
    });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { _affectedFighters.clear(); });
    _subscriptions.Add(_fightersSpawner.Spawned, [this](const FighterSpawnInfo& info) { OnSpawned(info); });
    // The entry has to go with the fighter: OnSpawned only adds, so a later fighter at the same
    // address, sent to reinforce, would otherwise count as an attacker. Erasing one that was never
    // followed does nothing.
    _subscriptions.Add(_fightersSpawner.Despawned,
                       [this](const FighterSpawnInfo& info) { _affectedFighters.erase(info.TheFighter); });
    _subscriptions.Add(_buildingsEventsBus.BuildingAttacked, [this](Building& building, Fighter& fighter) {
        OnBuildingAttacked(building, fighter);
    });
}

void CarnageModifierService::Dispose() {
    _subscriptions.Clear();
    _affectedFighters.clear();
}

bool CarnageModifierService::IsActive() const {
    return _battleModifierService.CurrentModifierType() == EBattleModifierType::CARNAGE;
}

void CarnageModifierService::OnSpawned(const FighterSpawnInfo& info) {
    if (!IsActive() || info.TheFighter == nullptr || info.Spawner == nullptr || info.Target == nullptr) {
        return;
    }
    // A send to an own building reinforces it: only attacks are followed.
    if (info.Spawner->Owner() != info.Target->Owner()) {
        _affectedFighters.insert(info.TheFighter);
    }
}

void CarnageModifierService::OnBuildingAttacked(Building& building, Fighter& fighter) {
    // The current owners are not compared again, since the choice was made at spawn. An attack
    // reported after the fighter's despawn finds no entry and plays nothing.
    if (IsActive() && _affectedFighters.contains(&fighter)) {
        building.PlayOneShotBuildingEffect(EBuildingEffectType::CARNAGE);
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
