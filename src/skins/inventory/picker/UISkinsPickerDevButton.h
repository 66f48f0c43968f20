// A development button on the main menu that opens the skins picker popup ("UISkinsPickerPopup"),
// for runs that no hand plays; nothing else in the game leads to the picker. Without the
// SkinsDevButtons marker bound the button's object switches itself off. Parts: a Button on the same
// object. Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Skins {
class SkinsDevButtons;
}

namespace brevok::Inventory {

class IInventoryPopupSpawnService;

class UISkinsPickerDevButton final : public platform::Component {
public:
    static constexpr const char* PopupName = "UISkinsPickerPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IInventoryPopupSpawnService& popups, Skins::SkinsDevButtons* enabled);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Press();

    IInventoryPopupSpawnService* _popups = nullptr;
    bool _enabled = false;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Inventory
