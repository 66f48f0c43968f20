/*
 * Adapters between the abilities, bots, battle analytics and bonuses, and the one function that
 * binds them. Calls pass through to the ability service, the cooldown timer or the currency
 * analytics, while a bot's ability type is read from its owner's skins. Events travel the other
 * way: the bridge raises them again for the bots from Initialize until Dispose. The classes hold
 * references to the services and keep no battle state of their own.
 */
#include "composition/abilities/AbilitiesBridges.h"

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "composition/abilities/AbilitiesSkinsSource.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "platform/di/Container.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace project {

void ActiveBotOwners::GetActiveBotOwners(std::vector<app::PlayerType>& owners) const {
    // Cleared before the early return, so a reused vector never keeps owners from an earlier call.
    owners.clear();
    // Only a successful lookup is kept; while it gives null, each call tries again.
    if (_bots == nullptr) {
        _bots = _container.TryResolve<brevok::Bots::BotsInitializator>();
    }
    if (_bots == nullptr) {
        return;
    }
    for (const auto& bot : _bots->ActiveBots()) {
        owners.push_back(bot->Owner());
    }
}

void BotLeaderAbilitiesBridge::Initialize() {
    // Inside the handler, AbilityRequested is the bridge's own event, not the service's. The
    // handlers capture this, so they must not outlive the bridge; Dispose drops them.
    _subscriptions.Add(_service.AbilityRequested, [this](app::PlayerType owner, app::ESkillType skillType) {
        AbilityRequested.Invoke(owner, skillType);
    });
    _subscriptions.Add(_cooldowns.TimerStarted,
                       [this](app::PlayerType owner) { TimerStarted.Invoke(owner); });
}

app::ESkillType BotLeaderAbilitiesBridge::GetLeaderAbilityType(app::PlayerType owner) const {
    const brevok::Skills::OwnerSkinsSkills skins = _skins.GetSkinsDataByPlayer(owner);
    // An owner whose skins carry no leader ability gets NONE rather than a null dereference.
    return skins.LeaderAbility.Ability != nullptr ? skins.LeaderAbility.Ability->SkillType()
                                                  : app::ESkillType::NONE;
}

bool BotLeaderAbilitiesBridge::HasAbility(app::PlayerType owner, app::ESkillType skillType) const {
    return _service.HasAbility(owner, skillType);
}

bool BotLeaderAbilitiesBridge::CanRequestAbility(app::PlayerType owner, app::ESkillType skillType) const {
    return _service.CanRequestAbility(owner, skillType);
}

bool BotLeaderAbilitiesBridge::TryRequestAbility(app::PlayerType owner, app::ESkillType skillType) {
    return _service.TryRequestAbility(owner, skillType);
}

bool BotLeaderAbilitiesBridge::TryGetTimerProgress(app::PlayerType owner, float& timeLeft,
                                                   bool& isExpired) const {
    // Both outputs are written even when no timer is found, so callers must check the result
    // before using them.
    brevok::Abilities::TimerProgressModel progress;
    const bool found = _cooldowns.TryGetTimerProgress(owner, progress);
    timeLeft = progress.TimeLeft;
    isExpired = progress.IsExpired();
    return found;
}

int LeaderAbilityUsage::PlayerLeaderAbilityUsedCount() const {
    return _service.PlayerLeaderAbilityUsedCount();
}

void ConsumableCurrencyAnalytics::TrackCurrencyEarn(std::string_view currencyId, int value, float balance,
                                                    std::string_view resourceType, std::string_view resourceId,
                                                    std::string_view placement, bool isBought,
                                                    std::string_view skinId) {
    // resourceType, resourceId and placement share a type, so swapping them would compile and
    // misreport.
    _bridge.TrackCurrencyEarn(currencyId, value, balance, resourceType, resourceId, placement, isBought, skinId);
}

void ConsumableCurrencyAnalytics::TrackCurrencySpend(std::string_view currencyId, int price, float balance,
                                                     std::string_view resourceType, std::string_view resourceId,
                                                     std::string_view placement, std::string_view skinId) {
    _bridge.TrackCurrencySpend(currencyId, price, balance, resourceType, resourceId, placement, skinId);
}

void InstallAbilitiesSeams(platform::di::Container& container) {
    container.BindInterfacesTo<AbilitiesSkinsSource>().AsSingle();
    container.BindInterfacesTo<ActiveBotOwners>().AsSingle();
    // One instance has to serve both bot interfaces and the lifecycle hooks: a separate copy that
    // missed Initialize would forward no events.
    container.BindInterfacesTo<BotLeaderAbilitiesBridge>().AsSingle();
    container.BindInterfacesTo<LeaderAbilityUsage>().AsSingle();
    container.BindInterfacesTo<ConsumableCurrencyAnalytics>().AsSingle();
}

}  // namespace project
