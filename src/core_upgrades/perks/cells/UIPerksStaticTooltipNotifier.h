// The mark of one type outside the tree: on when the type's level is the player's own (not one
// that follows the campaign), its next step lies below the gate and
// either "Soft" reaches its next price or a rewarded ad is loaded. Worked out when enabled and
// again on every rewarded ad loaded and every perk purchase, while enabled. Template fields:
// "availableUpgradeNotifier", "upgradeType".
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class IPerksRewardedAds;
class PerksGroupDataProvider;
class PerksUpgradeService;

class UIPerksStaticTooltipNotifier final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Currencies::CurrencyManager& currencies, IPerksRewardedAds& rewardedAds,
                   Skins::Upgrades::UpgradesController& upgrades, PerksGroupDataProvider& provider,
                   PerksUpgradeService& upgradeService);

    [[nodiscard]] bool IsOn() const { return _isOn; }

    platform::Ref<platform::GameObject> _availableUpgradeNotifier;
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState();

    IPerksRewardedAds* _rewardedAds = nullptr;
    Skins::Upgrades::UpgradesController* _upgrades = nullptr;
    PerksGroupDataProvider* _provider = nullptr;
    PerksUpgradeService* _upgradeService = nullptr;
    Quenby::Currencies::Currency* _soft = nullptr;
    platform::SubscriptionId _loaded = 0;
    platform::SubscriptionId _upgraded = 0;
    bool _subscribed = false;
    bool _isOn = false;
};

}  // namespace brevok::CoreUpgrades::Perks
