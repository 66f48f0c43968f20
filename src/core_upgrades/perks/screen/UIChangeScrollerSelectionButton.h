// A button that scrolls the perks list to the row of one type's current level. Template fields:
// "upgradeType" (the type's value), "button" (its own node's Button when empty).
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerksScrollController;

class UIChangeScrollerSelectionButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerksScrollController& scroll);

    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    platform::Ref<platform::Button> _button;

protected:
    void OnDestroy() override;

private:
    PerksScrollController* _scroll = nullptr;
    platform::Ref<platform::Button> _hooked;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
