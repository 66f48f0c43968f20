// One reward of the drone's popup: its amount and icon. Template fields: amountText, icon.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusReward final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void Setup(int amount, std::string icon);

private:
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::Image> _icon;
};

}  // namespace brevok::RoamingBonus::UI
