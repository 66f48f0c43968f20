// The drone's place on the main menu: for each show it makes one drone entity from the show's
// template under itself (named "drone", injected through the container) and reports whether it was
// tapped. It attaches itself to the view provider while it lives and relays the main menu's
// ShowFinished to it.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform
namespace brevok::Menu {
class UIMainMenuView;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusAnimatedEntity;
class UIRoamingBonusViewProvider;

class UIRoamingBonusView final : public platform::Component {
public:
    static constexpr const char* EntityName = "drone";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UIRoamingBonusViewProvider& provider, platform::UiSystem& ui,
                   platform::di::Container& container);

    // Flies one drone of the template; true when tapped, false when it left, was canceled or could
    // not be made.
    platform::Task<bool> PlayAnimation(std::string entityTemplate, platform::CancellationToken token);
    // The entity of the template under this view; null (logged) when it cannot be made.
    UIRoamingBonusAnimatedEntity* SpawnEntity(const std::string& entityTemplate);
    [[nodiscard]] UIRoamingBonusAnimatedEntity* CurrentEntity() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UIRoamingBonusViewProvider* _provider = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::di::Container* _container = nullptr;
    platform::Ref<UIRoamingBonusAnimatedEntity> _current;
    platform::Ref<Menu::UIMainMenuView> _mainMenu;
    platform::SubscriptionId _showFinished = 0;
};

}  // namespace brevok::RoamingBonus::UI
