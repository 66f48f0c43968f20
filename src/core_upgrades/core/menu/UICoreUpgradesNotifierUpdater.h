// The notifier mark on the core upgrades tab: on while at least one card can be bought with soft
// currency, or (when the balance says so) is offered for a rewarded ad. It looks again on every
// soft-currency change and upgrade the gate relays while it is enabled; with the feature off it
// stays off and listens to nothing.
//
// Template field "notifier": the mark's object.
#pragma once

#include "core_upgrades/core/cards/ECoreUpgradeCardState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;
class CoreUpgradesDataFactory;
class CoreUpgradesExternalEventsGate;

class UICoreUpgradesNotifierUpdater final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(CoreUpgradesConfigWrapper& config, CoreUpgradesExternalEventsGate& externalEventsGate,
                   CoreUpgradesDataFactory& coreUpgradesDataFactory);

    // The mark active exactly when ShouldShowNotifierForUpgrade().
    void UpdateNotifierState();
    // True as soon as one card of fresh data gives true for its state.
    [[nodiscard]] bool ShouldShowNotifierForUpgrade() const;
    // AVAILABLE: true; AVAILABLE_BY_AD: the balance's notifier-on-ads flag; any other state: false.
    [[nodiscard]] bool ShouldShowNotifierForUpgrade(ECoreUpgradeCardState cardState) const;

    platform::Ref<platform::GameObject> _notifier;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEnabledAndInjected();
    void Unsubscribe();

    CoreUpgradesConfigWrapper* _config = nullptr;
    CoreUpgradesExternalEventsGate* _externalEventsGate = nullptr;
    CoreUpgradesDataFactory* _coreUpgradesDataFactory = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _currencyChanged = 0;
    platform::SubscriptionId _upgradeOccurred = 0;
};

}  // namespace brevok::CoreUpgrades
