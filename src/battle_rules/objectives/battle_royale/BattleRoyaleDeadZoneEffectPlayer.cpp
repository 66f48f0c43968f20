/*
 * Limits the burst per building by battle time and runs it through a pool: TryPlay checks the
 * interval, Play takes a view and subscribes to its end, and OnFinished or Stop passes it to
 * Despawn. Play times and running effects are kept apart, so Reset clears a building's time
 * without ending its effect.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectPlayer.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectView.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Below 0 because a play at battle time 0 must count as a play; TryPlay tests for last >= 0.0.
constexpr double NeverPlayed = -1.0;

}  // namespace

BattleRoyaleDeadZoneEffectPlayer::BattleRoyaleDeadZoneEffectPlayer(const BattleRoyaleObjectiveConfig& config,
                                                                   ISkinsManager& skinsManager,
                                                                   BattleClock& clock,
                                                                   platform::di::Container& container)
    : _config(config), _skinsManager(skinsManager), _clock(clock) {
    if (platform::di::ObjectContext* objects = container.GetObjectContext();
        objects != nullptr && objects->scene) {
        // The pool's factory keeps this pointer, so the container must outlive the pool.
        platform::di::Container* owner = &container;
        _pool = std::make_unique<platform::ObjectPool>(
            *objects->scene, [owner](std::string_view key, platform::GameObject* parent) {
                return platform::di::InstantiateTemplate(*owner, key, parent);
            });
    }
    _activeEffects.reserve(16);
}

// Defaulted here, where ObjectPool is a complete type, as the unique_ptr needs to delete it.
BattleRoyaleDeadZoneEffectPlayer::~BattleRoyaleDeadZoneEffectPlayer() = default;

bool BattleRoyaleDeadZoneEffectPlayer::TryPlay(Building& building) {
    const std::size_t index = building.Index();
    // The table grows on demand: index 4 with 2 entries resizes it to 5, the new ones marked as
    // never played.
    if (index >= _lastPlayTimes.size()) {
        _lastPlayTimes.resize(index + 1, NeverPlayed);
    }
    const double last = _lastPlayTimes[index];
    const double now = _clock.Time();
    // With an interval of 2 and a play at 10, a call at 11 is refused and leaves the stored time
    // at 10, so frequent calls do not push the next play back.
    if (last >= 0.0 && !_clock.HasElapsed(last, _config.DeadZoneEffectInterval)) {
        return false;
    }
    _lastPlayTimes[index] = now;
    Play(building);
    return true;
}

void BattleRoyaleDeadZoneEffectPlayer::Play(Building& building) {
    if (_pool == nullptr) {
        return;
    }
    BattleRoyaleDeadZoneEffectView* view =
        _pool->Spawn<BattleRoyaleDeadZoneEffectView>(_config.DeadZoneEffectTemplate, building.Position2D());
    if (view == nullptr) {
        return;
    }
    platform::Transform& transform = view->GetTransform();
    // Views are reused, so rotation, scale and colour are set again on each play.
    transform.SetLocalRotation(0.0f);
    const float scale = building.LossyScale() * _config.DeadZoneEffectScaleMultiplier;
    transform.SetLocalScale({scale, scale});
    view->Setup(_skinsManager.GetColorDataByPlayer(building.Owner()));
    const platform::SubscriptionId subscription =
        view->Finished.Subscribe([this](BattleRoyaleDeadZoneEffectView& finished) { OnFinished(finished); });
    _activeEffects.push_back({view, subscription});
}

void BattleRoyaleDeadZoneEffectPlayer::Reset(const Building& building) {
    // A building beyond the table has no stored time, so its next TryPlay plays anyway.
    if (building.Index() < _lastPlayTimes.size()) {
        _lastPlayTimes[building.Index()] = NeverPlayed;
    }
}

void BattleRoyaleDeadZoneEffectPlayer::OnFinished(BattleRoyaleDeadZoneEffectView& view) {
    const auto found =
        std::find_if(_activeEffects.begin(), _activeEffects.end(),
                     [&view](const ActiveEffect& effect) { return effect.View.Get() == &view; });
    if (found == _activeEffects.end()) {
        return;
    }
    // Copied out first: erase invalidates found, and Despawn still needs the view and its
    // subscription.
    ActiveEffect effect = *found;
    _activeEffects.erase(found);
    Despawn(effect);
}

void BattleRoyaleDeadZoneEffectPlayer::Stop() {
    std::fill(_lastPlayTimes.begin(), _lastPlayTimes.end(), NeverPlayed);
    // Despawn does not change the list, so the loop can run over it and the list is cleared
    // afterwards.
    for (ActiveEffect& effect : _activeEffects) {
        Despawn(effect);
    }
    _activeEffects.clear();
}

void BattleRoyaleDeadZoneEffectPlayer::Despawn(ActiveEffect& effect) {
    // At shutdown the scene may have freed the view before this player goes.
    BattleRoyaleDeadZoneEffectView* view = effect.View.Get();
    if (view == nullptr) {
        return;
    }
    // Dropped before the view goes back to the pool; otherwise its next use would still call this
    // old subscription as well as the new one.
    view->Finished.Unsubscribe(effect.Subscription);
    if (_pool != nullptr) {
        _pool->Despawn(view->GetGameObject());
    }
    effect.View = nullptr;
}

}  // namespace brevok::Gameplays::CombatObjectives
