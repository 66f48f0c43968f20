// Holds while the offer's product pays out at least one skin and every one of those skins is still
// locked. The skins are resolved from the product's catalogue payouts (Item payouts of sub-type
// "skin", each skin once); an unknown skin, or one that is not a game skin, fails the whole
// resolution and the target stays unsatisfied. Evaluated at start, when purchases finish
// initialising and when one of the resolved skins changes its lock.
#pragma once

#include <array>
#include <vector>

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}
namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Skins {
class BrevokSkin;
class SkinLockStateService;
}  // namespace brevok::Skins

namespace brevok::OfferSystem {

class OfferTargetSkinPayoutNotObtainedTracker final
    : public BaseOfferTargetTracker<OfferTargetSkinPayoutNotObtainedConfig> {
public:
    using Inject = platform::di::Inject<Quenby::Purchases::IPurchasesFacade&, Quenby::SkinSystem::SkinSystem&,
                                        Skins::SkinLockStateService&>;
    OfferTargetSkinPayoutNotObtainedTracker(Quenby::Purchases::IPurchasesFacade& purchases,
                                            Quenby::SkinSystem::SkinSystem& skins,
                                            Skins::SkinLockStateService& locks)
        : BaseOfferTargetTracker("OfferTargetSkinPayoutNotObtainedTracker"),
          _purchases(purchases),
          _skinSystem(skins),
          _lockStates(locks) {}
    ~OfferTargetSkinPayoutNotObtainedTracker() override { InternalStopTracking(); }

    // "SkinLocked: [skin_a: True, skin_b: False]" over the last resolution.
    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate();
    [[nodiscard]] bool TryResolveSkins();
    [[nodiscard]] bool IsResolvedSkin(const Skins::BrevokSkin& skin) const;

    Quenby::Purchases::IPurchasesFacade& _purchases;
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Skins::SkinLockStateService& _lockStates;
    std::vector<const Skins::BrevokSkin*> _skins;
    std::array<platform::SubscriptionId, 2> _subscriptions{};
};

}  // namespace brevok::OfferSystem
