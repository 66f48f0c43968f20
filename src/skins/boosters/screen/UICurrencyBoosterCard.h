// A revealed currency card: the currency's reward icon and the amount granted ("N0" price text).
// Fields: "rewardIconWidget" (an Image), "incomeAmountText" (a Text), and the base card's.
#pragma once

#include <optional>

#include "platform/scene/Ref.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/screen/UIBoosterCard.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::Boosters {

class UICurrencyBoosterCard final : public UIBoosterCard {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BoosterSettings& boosterSettings, project::Rewards::RewardsIconsProvider& icons);

    void Setup(const BoosterCardInfo& info, BoosterAnimatorSpeedController& speedController) override;
    // The card's currency and amount; none when it was set up with another kind of card.
    [[nodiscard]] const CurrencyBoosterCardInfo* CardInfo() const { return _cardInfo ? &*_cardInfo : nullptr; }
    [[nodiscard]] platform::Text* IncomeAmountText() const { return _incomeAmountText.Get(); }

private:
    platform::Ref<platform::Image> _rewardIconWidget;
    platform::Ref<platform::Text> _incomeAmountText;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
    std::optional<CurrencyBoosterCardInfo> _cardInfo;
};

}  // namespace brevok::Boosters
