/*
 * Drives three popups: an error whose icon and texts depend on its type, a loading popup and a
 * screen locker. Each finds its Popup in Awake and keeps it in a Ref that is checked at use, so a
 * missing part is skipped. Show activates the object first, then starts the popup's own show. The
 * error and loading popups block the back key as the show begins and unblock it on a ShowFinished
 * event: the popup's own for errors, the close button's for loading.
 */
#include "menu/shell/UIErrorPopup.h"

#include "menu/shell/UIHideByBackButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"

namespace brevok::Menu {

void UIErrorPopup::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIErrorPopup>(registry, "UIErrorPopup");
}

void UIErrorPopup::Construct(ErrorPopupConfig& config) {
    _config = &config;
}

void UIErrorPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _uiPopup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _icon = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "panel/icon"));
    _errorTypeText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "panel/title"));
    _errorDescriptionText =
        platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "panel/description"));
    _uiHideByBackButton = platform::Ref<UIHideByBackButton>(root.GetComponent<UIHideByBackButton>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        // Lifts the block that Show sets; without this handler the back key would stay disabled on
        // an open error popup.
        _showFinished = popup->ShowFinished.Subscribe([this] {
            if (UIHideByBackButton* back = _uiHideByBackButton.Get()) {
                back->SetDisableState(false);
            }
        });
    }
}

void UIErrorPopup::Show(IAPErrorType type) {
    // A popup spawns hidden and inactive: waking it finds its parts first.
    GetGameObject().SetActive(true);
    // Without an injected config the popup still opens, with default-made content.
    const ErrorContent content = _config != nullptr ? _config->Get(type) : ErrorContent{};
    if (platform::Image* icon = _icon.Get()) {
        if (!content.Icon().empty()) {
            icon->SetSpriteName(content.Icon());
        }
        // An empty icon name leaves the sprite as it is and hides the icon object, so no stale
        // picture shows; a later error that has an icon turns the object on again.
        icon->GetGameObject().SetActive(!content.Icon().empty());
    }
    if (platform::Text* title = _errorTypeText.Get()) {
        title->SetTerm(content.ErrorTypeTextLocalizedString());
    }
    if (platform::Text* description = _errorDescriptionText.Get()) {
        description->SetTerm(content.ErrorDescriptionLocalizedString());
    }
    // Has to come before popup->Show(): if the show finished at once, blocking afterwards would
    // undo the unblock and leave the back key disabled.
    if (UIHideByBackButton* back = _uiHideByBackButton.Get()) {
        back->SetDisableState(true);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIErrorPopup::OnDestroy() {
    // The handler captures this, so it must be removed before the component goes; if the popup is
    // gone already there is nothing to remove it from.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowFinished.Unsubscribe(_showFinished);
    }
}

void UILoadingPopup::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILoadingPopup>(registry, "UILoadingPopup");
}

void UILoadingPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _uiPopup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _closeButtonAnimator =
        platform::Ref<platform::View>(platform::FindPart<platform::View>(root, "panel/close"));
    _uiHideByBackButton = platform::Ref<UIHideByBackButton>(root.GetComponent<UIHideByBackButton>());
}

void UILoadingPopup::OnEnable() {
    platform::Popup* popup = _uiPopup.Get();
    platform::View* close = _closeButtonAnimator.Get();
    // Both parts or no handlers: without a close button nothing would lift the block again, so
    // ShowStarted is not hooked either.
    if (popup == nullptr || close == nullptr) {
        return;
    }
    _showStarted = popup->ShowStarted.Subscribe([this] {
        if (UIHideByBackButton* back = _uiHideByBackButton.Get()) {
            back->SetDisableState(true);
        }
        if (platform::View* closeView = _closeButtonAnimator.Get()) {
            closeView->Show();
        }
    });
    // The block ends when the close button has finished appearing, not when the popup has, so the
    // back key becomes usable together with the button.
    _closeShown = close->ShowFinished.Subscribe([this] {
        if (UIHideByBackButton* back = _uiHideByBackButton.Get()) {
            back->SetDisableState(false);
        }
    });
}

void UILoadingPopup::OnDisable() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        // OnEnable subscribes afresh each time; without this removal a popup enabled twice would
        // run each handler twice.
        popup->ShowStarted.Unsubscribe(_showStarted);
    }
    if (platform::View* close = _closeButtonAnimator.Get()) {
        close->ShowFinished.Unsubscribe(_closeShown);
    }
}

void UILoadingPopup::Show() {
    // A popup spawns hidden and inactive: waking it finds its parts first.
    GetGameObject().SetActive(true);
    // Activation has already run OnEnable, so the handlers are in place before ShowStarted can
    // fire.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UILoadingPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UIScreenLockerPopup::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIScreenLockerPopup>(registry, "UIScreenLockerPopup");
}

void UIScreenLockerPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
}

void UIScreenLockerPopup::Show() {
    // _uiPopup is null until Awake has run, so without this activation a first Show would do
    // nothing.
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIScreenLockerPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

}  // namespace brevok::Menu
