// A card's soft price in the short thousands form ("950", "1.2k"); an animated refresh counts from
// the old price to the new one, every value on the way truncated to a whole number and written in
// the same form. Field: "priceText".
#pragma once

#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::CoreUpgrades::Widgets {

class UICoreUpgradeCardPriceWidget final : public BaseUICoreUpgradeCardWidget {
public:
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    void SetPrice(int price);
    platform::Task<> SetPriceAnimated(int from, int to, float duration, platform::CancellationToken token);

    platform::Ref<platform::Text> _priceText;

protected:
    void SetupDataInternal(const CoreUpgradeData& data) override;
    platform::Task<> UpdateDataAnimatedInternal(CoreUpgradeData previousData, CoreUpgradeData newData,
                                                float duration, platform::CancellationToken token) override;

private:
    platform::TweenManager* _tweens = nullptr;
};

}  // namespace brevok::CoreUpgrades::Widgets
