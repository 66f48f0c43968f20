/*
 * Drives one tab by passing selection and punches to whichever of its two widgets is current.
 * Awake finds the child nodes and fills both looks; after that the owner sets the lock, which
 * affects the tooltip, and the availability, which picks the current widget. The two are
 * independent here: the owner works out availability from the lock and passes it in.
 */
#include "menu/bottom_menu/UIBottomMenuTabView.h"

#include "menu/bottom_menu/UIBottomMenuTabWidgets.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::BottomMenu {

void UIBottomMenuTabView::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBottomMenuTabView>("UIBottomMenuTabView")
        .Field("menuTab", &UIBottomMenuTabView::_menuTab)
        .Field("icon", &UIBottomMenuTabView::_iconGlyph)
        .Field("title", &UIBottomMenuTabView::_titleTerm)
        .Field("lockedByLevelTerm", &UIBottomMenuTabView::_lockedByLevelLocalizedString)
        .Field("permanentlyLockedTerm", &UIBottomMenuTabView::_permanentlyLockedLocalizedString);
}

void UIBottomMenuTabView::Awake() {
    platform::GameObject& root = GetGameObject();
    if (platform::GameObject* widget = root.Find("widget")) {
        _widget = platform::Ref<UIBaseBottomMenuTabWidget>(widget->GetComponent<UIBaseBottomMenuTabWidget>());
    }
    if (platform::GameObject* locked = root.Find("locked")) {
        _lockedWidget =
            platform::Ref<UIBaseBottomMenuTabWidget>(locked->GetComponent<UIBaseBottomMenuTabWidget>());
    }
    // Matches the initial _isAvailable of true; until SetAvailableState runs, selection goes to
    // the normal look.
    _currentWidget = _widget;
    // Both looks get the same glyph and title, through paths such as "widget/icon/glyph" and
    // "locked/title", so a later switch of look needs no refill. A look without one of these nodes
    // is skipped.
    for (const char* look : {"widget", "locked"}) {
        if (platform::GameObject* glyph = root.Find(std::string(look) + "/icon/glyph")) {
            if (auto* text = glyph->GetComponent<platform::Text>()) {
                text->SetText(_iconGlyph);
            }
        }
        if (platform::GameObject* title = root.Find(std::string(look) + "/title")) {
            if (auto* text = title->GetComponent<platform::Text>()) {
                text->SetTerm(_titleTerm);
            }
        }
    }
    _tabTooltipParams = platform::Ref<Dravik::Tooltips::UITooltipParams>(
        root.GetComponent<Dravik::Tooltips::UITooltipParams>());
    if (platform::Button* button = root.GetComponent<platform::Button>()) {
        _uiButton = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    }
}

void UIBottomMenuTabView::OnDestroy() {
    // The button is held by Ref because it may be gone before this component; then there is
    // nothing to unsubscribe from.
    if (platform::Button* button = _uiButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

bool UIBottomMenuTabView::IsSelected() const {
    UIBaseBottomMenuTabWidget* widget = _currentWidget.Get();
    // Reads the current look alone, so the answer can change when SetAvailableState swaps looks.
    return widget != nullptr && widget->IsSelected();
}

platform::RectTransform& UIBottomMenuTabView::Rect() const {
    return platform::RectTransform::Of(GetGameObject());
}

// Records the lock and words the tooltip, but leaves availability and both looks untouched. Mode
// and level are kept even when the tab has no tooltip component.
void UIBottomMenuTabView::SetLockedState(ELockMode lockMode, int unlockLevel) {
    _lockMode = lockMode;
    _unlockLevel = unlockLevel;
    if (Dravik::Tooltips::UITooltipParams* tooltip = _tabTooltipParams.Get()) {
        tooltip->Initialize(true);
        // Passed for each mode: LOCK_BY_LEVEL with level 5 fills {VALUE} with "5".
        tooltip->SetLocalizedParameters({{"VALUE", std::to_string(unlockLevel)}});
        switch (lockMode) {
            case ELockMode::LOCK_PERMANENT:
                tooltip->ChangeLocalizedString(_permanentlyLockedLocalizedString);
                break;
            case ELockMode::LOCK_BY_LEVEL:
                tooltip->ChangeLocalizedString(_lockedByLevelLocalizedString);
                break;
            case ELockMode::UNLOCKED:
                tooltip->ChangeLocalizedString({});
                break;
        }
    }
}

void UIBottomMenuTabView::SetAvailableState(bool isAvailable) {
    _isAvailable = isAvailable;
    if (UIBaseBottomMenuTabWidget* widget = _widget.Get()) {
        widget->GetGameObject().SetActive(isAvailable);
    }
    if (UIBaseBottomMenuTabWidget* locked = _lockedWidget.Get()) {
        locked->GetGameObject().SetActive(!isAvailable);
    }
    // The selected flag lives in each widget and is not carried over: a selected "widget" replaced
    // by "locked" leaves the latter with its own older flag. Callers that need the selection kept
    // must read it before this call and apply it again after.
    _currentWidget = isAvailable ? _widget : _lockedWidget;
}

void UIBottomMenuTabView::SetSelectedState(bool isSelected) {
    if (UIBaseBottomMenuTabWidget* widget = _currentWidget.Get()) {
        widget->SetState(isSelected);
    }
}

void UIBottomMenuTabView::SetSelectedState(bool isSelected, platform::Sequence& sequence,
                                           platform::TweenManager& tweens) {
    if (UIBaseBottomMenuTabWidget* widget = _currentWidget.Get()) {
        // Only adds steps to the caller's sequence; the caller has to play it.
        widget->SetStateAnimated(isSelected, sequence, tweens);
    }
}

void UIBottomMenuTabView::PlayPunchAnimation(platform::TweenManager& tweens) {
    if (UIBaseBottomMenuTabWidget* widget = _currentWidget.Get()) {
        widget->TryPlayPunchAnimation(tweens);
    }
}

bool UIBottomMenuTabView::IsPunchPlaying() const {
    const UIBaseBottomMenuTabWidget* widget = _currentWidget.Get();
    return widget != nullptr && widget->IsPunchPlaying();
}

}  // namespace brevok::BottomMenu
