// The purchase error popup: icon, title and description chosen by error type from the error config
// (with its fallbacks). Its back-button component is blocked until its show has finished. Parts:
// "panel/icon", "panel/title", "panel/description".
#pragma once

#include "menu/shell/ErrorPopupConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Popup;
class Text;
class View;
}  // namespace platform

namespace brevok::Menu {

class UIHideByBackButton;

class UIErrorPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIErrorPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(ErrorPopupConfig& config);
    void Show(IAPErrorType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Text> _errorTypeText;
    platform::Ref<platform::Text> _errorDescriptionText;
    platform::Ref<UIHideByBackButton> _uiHideByBackButton;
    ErrorPopupConfig* _config = nullptr;
    platform::SubscriptionId _showFinished = 0;
};

// The purchase-in-progress blocker: back presses are ignored from its show until its close button
// ("panel/close", a view that shows after a delay) has appeared.
class UILoadingPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "PopupLoading";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<platform::View> _closeButtonAnimator;
    platform::Ref<UIHideByBackButton> _uiHideByBackButton;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _closeShown = 0;
};

// A full-screen input blocker shown while an animation plays.
class UIScreenLockerPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIScreenLockerPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
};

}  // namespace brevok::Menu
