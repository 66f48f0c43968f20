// A card's level inside its stage: the localization parameter "VALUE" of the level text, set at
// once also on an animated refresh. Field: "levelText".
#pragma once

#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

namespace brevok::CoreUpgrades::Widgets {

class UICoreUpgradeCardLevelWidget final : public BaseUICoreUpgradeCardWidget {
public:
    void SetLevel(int level);

    platform::Ref<platform::Text> _levelText;

protected:
    void SetupDataInternal(const CoreUpgradeData& data) override;
    platform::Task<> UpdateDataAnimatedInternal(CoreUpgradeData previousData, CoreUpgradeData newData,
                                                float duration, platform::CancellationToken token) override;
};

}  // namespace brevok::CoreUpgrades::Widgets
