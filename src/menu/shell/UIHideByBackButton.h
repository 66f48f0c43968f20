// Makes the view or popup on its object closable by the back button and by its close buttons: from
// show start to hide start it is on top of the back-button stack; while shown it raises the UI
// library's disable level (when disableBackButton), so enabled-press listeners stay silent. The
// owner may block it for a while (SetDisableState); a blocked press is swallowed. Template fields:
// disableBackButton (true), hideByBackButton (true), backButtons (paths of close buttons).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace brevok::Menu {

class BackButtonWrapper;
class HideByBackButtonService;

class UIHideByBackButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(HideByBackButtonService& hideByBackButtonService, BackButtonWrapper& backButton);

    void SetDisableState(bool disabled) { _isDisable = disabled; }
    [[nodiscard]] bool IsDisabled() const { return _isDisable; }
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetHideByBackButton(bool hide) { _hideByBackButton = hide; }
    // Hides the container whatever the flags say.
    void Hide();
    // The close action: hides unless hideByBackButton is off or the owner blocks it.
    void OnCloseButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void OnHideFinished();
    void Leave();

    bool _disableBackButton = true;
    bool _hideByBackButton = true;
    std::vector<std::string> _backButtonPaths;
    std::vector<platform::Ref<platform::Button>> _backButtons;
    std::vector<platform::SubscriptionId> _buttonSubscriptions;
    bool _isActive = false;
    bool _isDisable = false;
    platform::Ref<platform::View> _uiContainer;
    HideByBackButtonService* _hideByBackButtonService = nullptr;
    BackButtonWrapper* _backButton = nullptr;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
};

}  // namespace brevok::Menu
