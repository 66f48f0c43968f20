// A revealed skin card: the skin's card with its fragments before the grant and the fragments it
// brought, the fragment progress block that counts them in once the card has shown, and the new
// badge. A card of a rarity the settings call special plays its particles "fxPlayDelay" seconds
// (scaled time) after its show starts and takes the special show. Fields: "fragmentsRewardEntity"
// (a UISkinFragmentsRewardEntity), "progressBlock", "newBadgeIcon", "fx" (objects played by switching
// them on), "fxPlayDelay", and the base card's.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Ref.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/screen/UIBoosterCard.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace brevok::Inventory {
class UISkinFragmentsProgressBlock;
class UISkinFragmentsRewardEntity;
}  // namespace brevok::Inventory

namespace brevok::Boosters {

class UINewBadgeIcon;

class UISkinBoosterCard final : public UIBoosterCard {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Setup(const BoosterCardInfo& info, BoosterAnimatorSpeedController& speedController) override;
    [[nodiscard]] int GetCardAnimationType() const override;
    // The card's skin and fragments; none when it was set up with another kind of card.
    [[nodiscard]] const SkinBoosterCardInfo* CardInfo() const { return _cardInfo ? &*_cardInfo : nullptr; }
    // What the card shows of the skin: unlocked, at the card's level, with the fragments held before it.
    [[nodiscard]] Inventory::SkinData GetSkinData() const;
    [[nodiscard]] bool IsSpecial() const;
    [[nodiscard]] bool AreFxPlaying() const { return _fxPlaying; }
    [[nodiscard]] UINewBadgeIcon* NewBadge() const { return _newBadgeIcon.Get(); }

protected:
    void Update() override;
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void ClearInternal() override;

private:
    void PlayFx();
    void StopFx();

    platform::Ref<Inventory::UISkinFragmentsRewardEntity> _fragmentsRewardEntity;
    platform::Ref<Inventory::UISkinFragmentsProgressBlock> _progressBlock;
    platform::Ref<UINewBadgeIcon> _newBadgeIcon;
    std::vector<platform::Ref<platform::GameObject>> _fx;
    float _fxPlayDelay = 0.2f;
    std::optional<SkinBoosterCardInfo> _cardInfo;
    // Seconds left before the particles play; negative while none are due.
    float _fxDelayRemaining = -1.0f;
    bool _fxPlaying = false;
};

}  // namespace brevok::Boosters
