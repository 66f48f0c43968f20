// When a bot asks for its leader's ability. After each cooldown plus the preset's activation delay
// the logic is armed: an immediate logic asks at once (a refused request is not retried before the
// next cooldown start), an event logic asks at the first battle event its kind waits for. Any
// accepted request of this owner and skill, by this logic or not, disarms it. SetLevelInfo starts
// it for an owner; Stop (and destruction) undoes every subscription and cancels the wait. Main
// thread only.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "bots/abilities/BotAbilityCooldownReadyAwaiter.h"
#include "bots/setup/IBotLeaderAbilityUsageLogic.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BotsRandom;
class IBotAbilityCooldownTimer;
class IBotLeaderAbilityService;

class BaseBotLeaderAbilityUsageLogicProvider : public IBotLeaderAbilityUsageLogicProvider {
public:
    enum class EAbilityUsageTriggerMode { EVENT_AFTER_READY = 0, IMMEDIATE_ON_READY = 1 };

    ~BaseBotLeaderAbilityUsageLogicProvider() override;
    BaseBotLeaderAbilityUsageLogicProvider(const BaseBotLeaderAbilityUsageLogicProvider&) = delete;
    BaseBotLeaderAbilityUsageLogicProvider& operator=(const BaseBotLeaderAbilityUsageLogicProvider&) = delete;

    // Restarts the logic for owner: disarmed, fresh state, subscribed, waiting for readiness.
    void SetLevelInfo(app::PlayerType owner, glm::vec2 abilityActivationDelay) override;
    // Unsubscribes, cancels the wait, disarms and resets; a stopped logic asks for nothing.
    void Stop() override;

    [[nodiscard]] virtual app::ESkillType SkillType() const = 0;
    [[nodiscard]] virtual EAbilityUsageTriggerMode AbilityUsageTriggerMode() const {
        return EAbilityUsageTriggerMode::EVENT_AFTER_READY;
    }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] bool IsReadyForEventTriggers() const { return _isReadyForEventTriggers; }

protected:
    // bus: the battle's events, for the logics that wait for one (null for the others).
    BaseBotLeaderAbilityUsageLogicProvider(IBotLeaderAbilityService& leaderAbilityService,
                                           IBotAbilityCooldownTimer& abilityCooldownTimer,
                                           BotsRandom& botsRandom,
                                           Gameplays::BuildingsEventsBus* bus = nullptr);

    virtual void ResetState() {}
    // Asks the service for the ability; true when it was accepted.
    virtual bool InvokeAbility(app::PlayerType owner);
    // The base listens for readiness and accepted requests; a logic adds its bus triggers.
    virtual void SubscribeAbilityTriggers();
    virtual void OnFightersSent(Gameplays::Building& /*source*/, Gameplays::Building& /*target*/,
                                int /*amount*/) {}
    virtual void OnBuildingAttacked(Gameplays::Building& /*target*/, Gameplays::Fighter& /*fighter*/) {}
    void SubscribeFightersSent();
    void SubscribeBuildingAttacked();

    [[nodiscard]] bool IsSkillAvailable() const;
    [[nodiscard]] bool IsCooldownReady() const;
    [[nodiscard]] bool IsAbilityReadyToUse() const { return IsSkillAvailable() && IsCooldownReady(); }
    bool TryUseAbility();
    // Event trigger mode, armed, and the ability could be requested now.
    [[nodiscard]] bool CanHandleTriggerEvent() const;

    IBotLeaderAbilityService& _leaderAbilityService;

private:
    void UnsubscribeAbilityTriggers();
    void OnAbilityReady();
    void OnAbilityRequested(app::PlayerType owner, app::ESkillType skillType);

    BotAbilityCooldownReadyAwaiter _cooldownReadyAwaiter;
    IBotAbilityCooldownTimer& _abilityCooldownTimer;
    Gameplays::BuildingsEventsBus* _bus = nullptr;
    app::PlayerType _owner = app::PlayerType::Neutral;
    bool _isReadyForEventTriggers = false;
    platform::SubscriptionId _abilityReady = 0;
    platform::SubscriptionId _abilityRequested = 0;
    platform::SubscriptionId _fightersSent = 0;
    platform::SubscriptionId _buildingAttacked = 0;
};

}  // namespace brevok::Bots
