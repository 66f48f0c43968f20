// One row of the booster info's chances table: the reward's icon and label, its amount range
// "x<min> - x<max>" and its drop chance with one decimal and "%"; the background shows on odd rows.
// Fields: "backImage", "iconImage" (Images), "labelText", "countText", "chancesText" (Texts).
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
}  // namespace platform

namespace brevok::Boosters {

struct BoosterInfoRewardData;

class UIBoosterInfoRewardItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Setup(const BoosterInfoRewardData& data, std::string icon, bool isBackgroundEnabled);

    // "25.0%": the chance rounded to one decimal.
    [[nodiscard]] static std::string FormatChance(float chancePercent);

private:
    platform::Ref<platform::Image> _backImage;
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _labelText;
    platform::Ref<platform::Text> _countText;
    platform::Ref<platform::Text> _chancesText;
};

}  // namespace brevok::Boosters
