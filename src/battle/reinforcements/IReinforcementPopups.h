// What the reinforcement features need of the screens and the ads, owned here and bound by the
// game: the offer's popup, the planes popup of a delivery, and whether rewarded ads are on.
#pragma once

#include <span>

#include "app/types/PlayerType.h"
#include "battle/reinforcements/ReinforcementData.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
struct ColorPalette;
}

namespace brevok::Gameplays::Reinforcements {

// The open offer popup; valid until Hide.
class IReinforcementOfferPopup {
public:
    virtual ~IReinforcementOfferPopup() = default;
    // Shows the popup and ends with the player's answer: true when the help was granted.
    virtual platform::Task<bool> Show() = 0;
    virtual void Hide() = 0;
};

class IReinforcementPopupSpawner {
public:
    virtual ~IReinforcementPopupSpawner() = default;
    // A new offer popup "UIReinforcementPopup", not shown, its parts injected; null when it cannot be made.
    virtual IReinforcementOfferPopup* SpawnOfferPopup() = 0;
    // Shows the planes popup "UIReinforcementActivationPopup" flying in the owner's colours, with one plane
    // per target when dynamic, the fixed planes otherwise; false when it cannot be shown.
    virtual bool ShowPlanes(std::span<ReinforcementData> data, const ColorPalette& palette, bool dynamic) = 0;
};

class IRewardedAdsState {
public:
    virtual ~IRewardedAdsState() = default;
    // Rewarded ads are configured in this build.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
};

}  // namespace brevok::Gameplays::Reinforcements
