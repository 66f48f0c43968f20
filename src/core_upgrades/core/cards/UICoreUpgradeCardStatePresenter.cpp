/*
 * Decides whether this state of the card is showing and feeds its widgets accordingly. Both
 * refresh paths store the record first, then compare its state with the presenter's own; only a
 * match passes data on to the widgets. Widget events are subscribed in Awake, forwarded unchanged
 * and released in OnDestroy, whether the presenter is visible or not.
 */
#include "core_upgrades/core/cards/UICoreUpgradeCardStatePresenter.h"

#include <utility>

#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"
#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/async/WhenAll.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradeCardStatePresenter::SetData(const CoreUpgradeData& data) {
    _data = data;
    if (UICoreUpgradeTutorialButton* tutorialButton = _tutorialButton.Get()) {
        tutorialButton->SetUpgradeType(_data.UpgradeType);
    }
    // A presenter left at the default NONE shows for a record whose state is NONE. Two presenters
    // with the same state would both show.
    ChangeVisibility(_data.CardState == _cardState);
    // Hidden widgets keep the record they had; they receive current data with the first refresh
    // that makes this presenter visible.
    if (!_isVisible) {
        return;
    }
    for (const auto& ref : _widgets) {
        if (Widgets::BaseUICoreUpgradeCardWidget* widget = ref.Get()) {
            widget->SetupData(_data);
        }
    }
}

platform::Task<> UICoreUpgradeCardStatePresenter::UpdateDataAnimatedInternal(
    const CoreUpgradeData& data, float duration, platform::CancellationToken token) {
    // Not a coroutine itself: the state changes now and the widgets start now, in array order.
    const CoreUpgradeData previous = _data;
    _data = data;
    ChangeVisibility(_data.CardState == _cardState);
    std::vector<platform::Task<>> animations;
    if (_isVisible) {
        animations.reserve(_widgets.size());
        for (const auto& ref : _widgets) {
            if (Widgets::BaseUICoreUpgradeCardWidget* widget = ref.Get()) {
                animations.push_back(widget->UpdateDataAnimated(previous, _data, duration, token));
            }
        }
    }
    // When hidden, the list is empty and the caller has no animation to wait for.
    return platform::WhenAll(std::move(animations));
}

// The flag is set even without a canvas group, because it also decides whether widgets receive
// data. Interaction and raycasts go off with the alpha, since a fully transparent group could
// otherwise still take clicks meant for the visible state.
void UICoreUpgradeCardStatePresenter::ChangeVisibility(bool isVisible) {
    _isVisible = isVisible;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
        group->SetInteractable(isVisible);
        group->SetBlocksRaycasts(isVisible);
    }
}

void UICoreUpgradeCardStatePresenter::OnUpgradeRequested(app::EUpgradeType upgradeType, int cost,
                                                         app::ECostType costType) {
    UpgradeRequested.Invoke(upgradeType, cost, costType);
}

void UICoreUpgradeCardStatePresenter::OnClickedRequested() {
    Clicked.Invoke();
}

void UICoreUpgradeCardStatePresenter::Awake() {
    for (const auto& ref : _widgets) {
        Widgets::BaseUICoreUpgradeCardWidget* widget = ref.Get();
        if (widget == nullptr) {
            continue;
        }
        WidgetSubscriptions subscriptions{ref};
        subscriptions.upgradeRequested = widget->UpgradeRequested.Subscribe(
            [this](app::EUpgradeType type, int cost, app::ECostType costType) {
                OnUpgradeRequested(type, cost, costType);
            });
        subscriptions.clicked = widget->Clicked.Subscribe([this] { OnClickedRequested(); });
        _subscriptions.push_back(std::move(subscriptions));
    }
}

void UICoreUpgradeCardStatePresenter::OnDestroy() {
    for (const WidgetSubscriptions& subscriptions : _subscriptions) {
        if (Widgets::BaseUICoreUpgradeCardWidget* widget = subscriptions.widget.Get()) {
            widget->UpgradeRequested.Unsubscribe(subscriptions.upgradeRequested);
            widget->Clicked.Unsubscribe(subscriptions.clicked);
        }
    }
    _subscriptions.clear();
}

}  // namespace brevok::CoreUpgrades
