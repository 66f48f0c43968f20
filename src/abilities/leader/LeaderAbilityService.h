// The single entry point through which an owner (the player's button, each bot's logic) uses its
// leader ability. It decides whether a request is allowed, runs one lifecycle per owner
// (activation delay, activation by the ability's behaviour, active duration, cooldown) in scaled
// game time, keeps the owners' duration and cooldown timers, and counts the player's uses in the
// current battle. What an ability does is its behaviour's. A battle's start is taken from the skill
// system once it has applied the owners' skills, so the first cooldowns (and a bot that asks at
// once) find every ability armed. Between a battle's stop and the next start every request is
// refused. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ForcesBalance;
class GameplayStateController;
enum class StopType;
}  // namespace brevok::Gameplays

namespace brevok::Skills {
class ISkillsSkinsSource;
class SkillSystem;
}  // namespace brevok::Skills

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;
class AbilityConfig;
class AbilityCooldownTimer;
class AbilityDurationTimer;
class IActiveBotOwners;
class ILeaderAbilityBehaviour;

class LeaderAbilityService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<Gameplays::GameplayStateController&, Skills::SkillSystem&, AbilityCooldownTimer&,
                             AbilityDurationTimer&, Gameplays::ForcesBalance&, IActiveBotOwners&,
                             Skills::ISkillsSkinsSource&, AbilitiesSoundsPlayer&,
                             std::vector<ILeaderAbilityBehaviour*>>;
    LeaderAbilityService(Gameplays::GameplayStateController& gameplayState, Skills::SkillSystem& skillSystem,
                         AbilityCooldownTimer& cooldownTimer, AbilityDurationTimer& durationTimer,
                         Gameplays::ForcesBalance& forcesBalance, IActiveBotOwners& bots,
                         Skills::ISkillsSkinsSource& skins, AbilitiesSoundsPlayer& sounds,
                         std::vector<ILeaderAbilityBehaviour*> behaviours);
    ~LeaderAbilityService() override;
    LeaderAbilityService(const LeaderAbilityService&) = delete;
    LeaderAbilityService& operator=(const LeaderAbilityService&) = delete;

    // Subscribes to the skill system's battle start, the battle's stop and owners' elimination.
    void Initialize() override;
    // Unsubscribes, then cleans up as a battle stop does.
    void Dispose() override;

    // True when a request would be accepted now: a battle runs, no lifecycle of the owner runs,
    // neither of its timers is active, its leader has this ability and the behaviour is applied
    // to it. No side effect.
    [[nodiscard]] bool CanRequestAbility(app::PlayerType owner, app::ESkillType skillType) const;
    // When CanRequestAbility: starts the owner's lifecycle (AbilityRequested first, then the
    // activation, at once for a delay of 0, then the request sound) and returns true.
    bool TryRequestAbility(app::PlayerType owner, app::ESkillType skillType);
    // True when the owner's current leader skin has this ability.
    [[nodiscard]] bool HasAbility(app::PlayerType owner, app::ESkillType skillType) const;
    // Accepted requests of Player since the current battle started.
    [[nodiscard]] int PlayerLeaderAbilityUsedCount() const { return _playerLeaderAbilityUsedCount; }

    // A request was accepted and its lifecycle started.
    platform::Event<app::PlayerType, app::ESkillType> AbilityRequested;
    // The behaviour took effect after the activation delay.
    platform::Event<app::PlayerType, app::ESkillType> AbilityActivated;

private:
    bool TryGetRequestedAbility(app::PlayerType owner, app::ESkillType skillType,
                                const AbilityConfig*& config) const;
    [[nodiscard]] ILeaderAbilityBehaviour* TryGetAbilityBehaviour(app::ESkillType skillType) const;
    // The task keeps its source alive, so a newer lifecycle never shares its address.
    platform::Task<void> RunAbilityLifecycleAsync(
        app::PlayerType owner, app::ESkillType skillType, ILeaderAbilityBehaviour* behaviour,
        std::shared_ptr<platform::CancellationTokenSource> lifecycle);
    void CompleteLifecycleIfCurrent(app::PlayerType owner, platform::CancellationTokenSource* lifecycle,
                                    bool startCooldown);
    void StopLifecycle(app::PlayerType owner);
    void StopAllLifecycles();
    void OnGameStarted();
    void OnGameStopped();
    void OnPlayerDied(app::PlayerType owner);

    Gameplays::GameplayStateController& _gameplayStateController;
    Skills::SkillSystem& _skillSystem;
    AbilityCooldownTimer& _abilityCooldownTimer;
    AbilityDurationTimer& _abilityDurationTimer;
    Gameplays::ForcesBalance& _forcesBalance;
    IActiveBotOwners& _bots;
    Skills::ISkillsSkinsSource& _skins;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    std::vector<ILeaderAbilityBehaviour*> _abilityBehaviours;
    // Each owner's running lifecycle, by owner value; empty when none runs.
    std::array<std::shared_ptr<platform::CancellationTokenSource>, 9> _ownerLifecycleScopes{};
    std::optional<platform::CancellationTokenSource> _levelScope;
    std::vector<app::PlayerType> _botOwners;
    int _playerLeaderAbilityUsedCount = 0;
    platform::SubscriptionBag _subscriptions;
    // Expires with the service: a lifecycle that resumes after it touches nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace brevok::Abilities
