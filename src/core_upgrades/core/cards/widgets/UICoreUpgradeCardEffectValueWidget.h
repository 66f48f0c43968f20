// The stat a card has gained in its stage, in the stat's own sign-less format put into "valueFormat"
// ("{0}" stands for the value); an animated refresh counts the digits from the old value to the
// new one. Fields: "effectValueText", "valueFormat".
#pragma once

#include <string>

#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::CoreUpgrades::Widgets {

class UICoreUpgradeCardEffectValueWidget final : public BaseUICoreUpgradeCardWidget {
public:
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    // The text of value for the type.
    [[nodiscard]] std::string FormatValue(app::EUpgradeType upgradeType, float value) const;
    void SetValue(const CoreUpgradeData& data);
    platform::Task<> SetValueAnimated(app::EUpgradeType upgradeType, float from, float to, float duration,
                                      platform::CancellationToken token);

    platform::Ref<platform::Text> _effectValueText;
    std::string _valueFormat = "{0}";

protected:
    void SetupDataInternal(const CoreUpgradeData& data) override;
    platform::Task<> UpdateDataAnimatedInternal(CoreUpgradeData previousData, CoreUpgradeData newData,
                                                float duration, platform::CancellationToken token) override;

private:
    platform::TweenManager* _tweens = nullptr;
};

}  // namespace brevok::CoreUpgrades::Widgets
