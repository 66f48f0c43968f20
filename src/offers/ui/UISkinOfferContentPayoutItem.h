// The payout line of a skin offer that shows the skin it gives: the payout's data names the skin,
// whose name, description and rarity go to the header and whose picture, in the skin's own palette
// (or the player's, for a skin without one), goes to the reward widget. A skin id the game does not
// know is logged and shows nothing. Fields: those of UIBaseRewardPayoutItem, "headerWidget",
// "rewardWidget".
#pragma once

#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Inventory {
class SkinPaletteProvider;
}

namespace brevok::OfferSystem::UI {

class UISkinOfferHeaderWidget;
class UISkinOfferRewardWidget;

class UISkinOfferContentPayoutItem final : public Quenby::Purchases::UI::UIBaseRewardPayoutItem {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::SkinSystem::SkinSystem& skins, Inventory::SkinPaletteProvider& palettes);

    void SetPayoutData(const Quenby::Purchases::ProductPayoutData& payout) override;

private:
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    Inventory::SkinPaletteProvider* _skinPaletteProvider = nullptr;
    platform::Ref<UISkinOfferHeaderWidget> _headerWidget;
    platform::Ref<UISkinOfferRewardWidget> _rewardWidget;
};

}  // namespace brevok::OfferSystem::UI
