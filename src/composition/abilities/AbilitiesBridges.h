// The leader abilities' seams into the rest of the game: the bots of the current stage (over the
// bots' set-up), the bots' view of the ability service and its cooldowns, and the player's use count
// for the battle result analytics; and the bonuses' currency reports over the economy's analytics.
#pragma once

#include <string_view>
#include <vector>

#include "abilities/bonuses/IConsumableCurrencyAnalytics.h"
#include "abilities/leader/IActiveBotOwners.h"
#include "battle/analytics/ILeaderAbilityUsage.h"
#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/abilities/IBotLeaderAbilityService.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::Abilities {
class AbilityCooldownTimer;
class LeaderAbilityService;
}  // namespace brevok::Abilities

namespace brevok::Bots {
class BotsInitializator;
}

namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
}

namespace brevok::Skills {
class ISkillsSkinsSource;
}

namespace project {

// The bots' set-up is looked up when first asked: it builds the bots' ability logic, which reaches
// the ability service, which asks for the bot owners.
class ActiveBotOwners final : public brevok::Abilities::IActiveBotOwners {
public:
    using Interfaces = platform::di::Interfaces<brevok::Abilities::IActiveBotOwners>;
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit ActiveBotOwners(platform::di::Container& container) : _container(container) {}

    // None when no bots are bound.
    void GetActiveBotOwners(std::vector<app::PlayerType>& owners) const override;

private:
    platform::di::Container& _container;
    mutable brevok::Bots::BotsInitializator* _bots = nullptr;
};

// Forwards the bots' calls to the ability service and its cooldown timer, and their events back.
class BotLeaderAbilitiesBridge final : public brevok::Bots::IBotLeaderAbilityService,
                                       public brevok::Bots::IBotAbilityCooldownTimer,
                                       public platform::di::IInitializable,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::Bots::IBotLeaderAbilityService,
                                                brevok::Bots::IBotAbilityCooldownTimer,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<brevok::Abilities::LeaderAbilityService&,
                             brevok::Abilities::AbilityCooldownTimer&, brevok::Skills::ISkillsSkinsSource&>;
    BotLeaderAbilitiesBridge(brevok::Abilities::LeaderAbilityService& service,
                             brevok::Abilities::AbilityCooldownTimer& cooldowns,
                             brevok::Skills::ISkillsSkinsSource& skins)
        : _service(service), _cooldowns(cooldowns), _skins(skins) {}
    BotLeaderAbilitiesBridge(const BotLeaderAbilitiesBridge&) = delete;
    BotLeaderAbilitiesBridge& operator=(const BotLeaderAbilitiesBridge&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    [[nodiscard]] app::ESkillType GetLeaderAbilityType(app::PlayerType owner) const override;
    [[nodiscard]] bool HasAbility(app::PlayerType owner, app::ESkillType skillType) const override;
    [[nodiscard]] bool CanRequestAbility(app::PlayerType owner, app::ESkillType skillType) const override;
    bool TryRequestAbility(app::PlayerType owner, app::ESkillType skillType) override;
    bool TryGetTimerProgress(app::PlayerType owner, float& timeLeft, bool& isExpired) const override;

private:
    brevok::Abilities::LeaderAbilityService& _service;
    brevok::Abilities::AbilityCooldownTimer& _cooldowns;
    brevok::Skills::ISkillsSkinsSource& _skins;
    platform::SubscriptionBag _subscriptions;
};

// The player's uses of the battle, for the battle result analytics.
class LeaderAbilityUsage final : public brevok::Gameplays::Analytics::ILeaderAbilityUsage {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::Analytics::ILeaderAbilityUsage>;
    using Inject = platform::di::Inject<brevok::Abilities::LeaderAbilityService&>;
    explicit LeaderAbilityUsage(brevok::Abilities::LeaderAbilityService& service) : _service(service) {}

    [[nodiscard]] int PlayerLeaderAbilityUsedCount() const override;

private:
    brevok::Abilities::LeaderAbilityService& _service;
};

// The bonus units' currency reports go to the currency analytics' reports by id.
class ConsumableCurrencyAnalytics final : public brevok::Bonuses::IConsumableCurrencyAnalytics {
public:
    using Interfaces = platform::di::Interfaces<brevok::Bonuses::IConsumableCurrencyAnalytics>;
    using Inject = platform::di::Inject<Quenby::Currencies::CurrenciesAnalyticsBridge&>;
    explicit ConsumableCurrencyAnalytics(Quenby::Currencies::CurrenciesAnalyticsBridge& bridge) : _bridge(bridge) {}

    void TrackCurrencyEarn(std::string_view currencyId, int value, float balance, std::string_view resourceType,
                           std::string_view resourceId, std::string_view placement, bool isBought,
                           std::string_view skinId) override;
    void TrackCurrencySpend(std::string_view currencyId, int price, float balance, std::string_view resourceType,
                            std::string_view resourceId, std::string_view placement,
                            std::string_view skinId) override;

private:
    Quenby::Currencies::CurrenciesAnalyticsBridge& _bridge;
};

}  // namespace project

namespace project {

// Binds the seams above and the skins' view for the skills and abilities.
void InstallAbilitiesSeams(platform::di::Container& container);

}  // namespace project
