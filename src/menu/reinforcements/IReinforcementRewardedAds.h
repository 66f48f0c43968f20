// The rewarded ads as the reinforcement popup's reward button sees them; the game binds them to the
// ads library. Main thread only.
#pragma once

#include <functional>
#include <string_view>

namespace brevok::Menu {

class IReinforcementRewardedAds {
public:
    virtual ~IReinforcementRewardedAds() = default;
    // A rewarded ad is loaded now.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    // Shows a rewarded ad at placement; callback gets whether to grant the reward, exactly once
    // (at once with false when nothing could be shown).
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool success)> callback) = 0;
};

}  // namespace brevok::Menu
