// The perks notifier outside the tree (a menu button's mark): on when some type of the tree below
// the level bound, whose level is the player's own, can be paid with "Soft" at its next price, or a rewarded
// ad is loaded; off when no type is below the bound. It does not look at the gate. It is worked out when
// enabled and again on every change of "Soft" and every rewarded ad loaded, while enabled. Template field:
// "upgradeNotifiers" (objects switched together).
#pragma once

#include <vector>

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

class UIPerksNotification final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Skins::Upgrades::UpgradesController& upgrades,
                   Quenby::Currencies::CurrencyManager& currencies, IPerksRewardedAds& rewardedAds);

    [[nodiscard]] bool IsOn() const { return _isOn; }

    std::vector<platform::Ref<platform::GameObject>> _upgradeNotifiers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateState();

    Skins::Upgrades::UpgradesController* _upgrades = nullptr;
    IPerksRewardedAds* _rewardedAds = nullptr;
    Quenby::Currencies::Currency* _soft = nullptr;
    platform::SubscriptionId _softChanged = 0;
    platform::SubscriptionId _loaded = 0;
    bool _subscribed = false;
    bool _isOn = false;
};

}  // namespace brevok::CoreUpgrades::Perks
