/*
 * Ties a view's show and hide events to the back-button services. OnShowStarted registers the hide
 * action, hooks the close buttons and may disable the back button; OnHideStarted undoes the first
 * two through Leave, and OnHideFinished gives the back button back. _isActive spans that whole
 * stretch, so OnDestroy knows what is still to be undone.
 */
#include "menu/shell/UIHideByBackButton.h"

#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/HideByBackButtonService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

void UIHideByBackButton::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIHideByBackButton>(registry, "UIHideByBackButton")
        .Field("disableBackButton", &UIHideByBackButton::_disableBackButton)
        .Field("hideByBackButton", &UIHideByBackButton::_hideByBackButton)
        .Field("backButtons", &UIHideByBackButton::_backButtonPaths);
}

void UIHideByBackButton::Construct(HideByBackButtonService& hideByBackButtonService,
                                   BackButtonWrapper& backButton) {
    _hideByBackButtonService = &hideByBackButtonService;
    _backButton = &backButton;
}

void UIHideByBackButton::Awake() {
    _isDisable = false;
    platform::View* view = GetGameObject().GetComponent<platform::View>();
    if (view == nullptr) {
        return;
    }
    _uiContainer = platform::Ref<platform::View>(view);
    _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
    _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    _hideFinished = view->HideFinished.Subscribe([this] { OnHideFinished(); });
    // Paths that lead to no button are skipped, so _backButtons holds just the buttons found, in
    // template order.
    for (const std::string& path : _backButtonPaths) {
        if (auto* button = platform::FindPart<platform::Button>(GetGameObject(), path)) {
            _backButtons.emplace_back(button);
        }
    }
}

void UIHideByBackButton::OnShowStarted() {
    _isActive = true;
    if (_hideByBackButtonService != nullptr) {
        // The component's own address is the key under which Leave later removes the action.
        _hideByBackButtonService->RegisterHideAction(this, [this] { OnCloseButtonClicked(); });
    }
    for (auto& ref : _backButtons) {
        platform::Button* button = ref.Get();
        // A button that is gone still gets an entry, 0, because Leave pairs ids with buttons by
        // index. With three buttons and the second gone, the ids are a, 0, c, and c still belongs
        // to the third.
        _buttonSubscriptions.push_back(
            button != nullptr ? button->Clicked.Subscribe([this] { OnCloseButtonClicked(); }) : 0);
    }
    if (_disableBackButton && _backButton != nullptr) {
        _backButton->Disable();
    }
}

void UIHideByBackButton::OnHideStarted() {
    // _isActive stays true here on purpose: OnHideFinished needs it to know that the disable level
    // is still held while the hide plays.
    if (_isActive) {
        Leave();
    }
}

void UIHideByBackButton::OnHideFinished() {
    // A hide that finishes without a show before it must not call Enable, since no matching
    // Disable was made.
    if (!_isActive) {
        return;
    }
    _isActive = false;
    if (_disableBackButton && _backButton != nullptr) {
        _backButton->Enable();
    }
}

void UIHideByBackButton::Leave() {
    if (_hideByBackButtonService != nullptr) {
        _hideByBackButtonService->RemoveHideAction(this);
    }
    for (std::size_t i = 0; i < _buttonSubscriptions.size() && i < _backButtons.size(); ++i) {
        if (platform::Button* button = _backButtons[i].Get()) {
            button->Clicked.Unsubscribe(_buttonSubscriptions[i]);
        }
    }
    // Emptied so that the next show starts again at index 0 and a second Leave finds no button to
    // unsubscribe.
    _buttonSubscriptions.clear();
}

void UIHideByBackButton::OnCloseButtonClicked() {
    if (_hideByBackButton && !_isDisable) {
        Hide();
    }
}

void UIHideByBackButton::Hide() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide();
    }
}

void UIHideByBackButton::OnDestroy() {
    if (platform::View* view = _uiContainer.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->HideStarted.Unsubscribe(_hideStarted);
        view->HideFinished.Unsubscribe(_hideFinished);
    }
    // Still true when destroyed in the middle of a hide. Leave then runs a second time, but its id
    // list is already empty, so what remains is to release the back button.
    if (_isActive) {
        Leave();
        // A container destroyed while shown gives its disable level back.
        if (_disableBackButton && _backButton != nullptr) {
            _backButton->Enable();
        }
        _isActive = false;
    }
}

}  // namespace brevok::Menu
