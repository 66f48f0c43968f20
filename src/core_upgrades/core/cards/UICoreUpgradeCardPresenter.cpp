/*
 * Sits between the screen's data and the card's state presenters. Records go down: SetData and
 * UpdateDataAnimated pick this card's record by its upgrade type and hand it to each presenter.
 * Events come up: Awake subscribes to the presenters' clicks and upgrade requests, which are
 * raised again as the card's own until OnDestroy. The stored record ties refreshes together, as it
 * is the old side of the next level comparison.
 */
#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"

#include <utility>

#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardAnimator.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardStatePresenter.h"
#include "platform/async/WhenAll.h"

namespace brevok::CoreUpgrades {

// This also moves the starting point for the next animated update: after SetData with level 3, an
// update that still has level 3 does not bounce.
void UICoreUpgradeCardPresenter::SetData(const CoreUpgradesViewData& viewData) {
    _upgradeData = viewData.GetUpgradeData(_upgradeType);
    for (const auto& ref : _cardPresenters) {
        if (UICoreUpgradeCardStatePresenter* presenter = ref.Get()) {
            presenter->SetData(_upgradeData);
        }
    }
}

platform::Task<> UICoreUpgradeCardPresenter::UpdateDataAnimated(const CoreUpgradesViewData& viewData,
                                                                float duration,
                                                                platform::CancellationToken token) {
    // Not a coroutine itself: viewData is read, and every animation started, before this returns.
    const CoreUpgradeData newData = viewData.GetUpgradeData(_upgradeType);
    if (UICoreUpgradeCardAnimator* animator = _cardAnimator.Get()) {
        // The bounce has its own cancellation; the refresh's token stops only the widgets.
        animator->UpdateDataAnimated(_upgradeData, newData).Forget();
    }
    // Replaced only after the animator call, which needs the old record beside the new one: a
    // change from level 2 to 3 would otherwise look like 3 to 3 and not bounce.
    _upgradeData = newData;
    std::vector<platform::Task<>> animations;
    animations.reserve(_cardPresenters.size());
    // Hidden presenters are updated too: when the card's state changes, the old one has to hide
    // and the new one to show in the same pass.
    for (const auto& ref : _cardPresenters) {
        if (UICoreUpgradeCardStatePresenter* presenter = ref.Get()) {
            animations.push_back(presenter->UpdateDataAnimatedInternal(_upgradeData, duration, token));
        }
    }
    return platform::WhenAll(std::move(animations));
}

void UICoreUpgradeCardPresenter::OnClicked() {
    Clicked.Invoke();
}

void UICoreUpgradeCardPresenter::OnUpgradeRequested(app::EUpgradeType upgradeType, int cost,
                                                    app::ECostType costType) {
    UpgradeRequested.Invoke(upgradeType, cost, costType);
}

void UICoreUpgradeCardPresenter::Awake() {
    for (const auto& ref : _cardPresenters) {
        UICoreUpgradeCardStatePresenter* presenter = ref.Get();
        if (presenter == nullptr) {
            continue;
        }
        // The reference is kept with its two ids, so OnDestroy undoes just what was subscribed
        // here, even if the public presenter list has changed since.
        PresenterSubscriptions subscriptions{ref};
        subscriptions.clicked = presenter->Clicked.Subscribe([this] { OnClicked(); });
        subscriptions.upgradeRequested = presenter->UpgradeRequested.Subscribe(
            [this](app::EUpgradeType type, int cost, app::ECostType costType) {
                OnUpgradeRequested(type, cost, costType);
            });
        _subscriptions.push_back(std::move(subscriptions));
    }
}

void UICoreUpgradeCardPresenter::OnDestroy() {
    for (const PresenterSubscriptions& subscriptions : _subscriptions) {
        if (UICoreUpgradeCardStatePresenter* presenter = subscriptions.presenter.Get()) {
            presenter->Clicked.Unsubscribe(subscriptions.clicked);
            presenter->UpgradeRequested.Unsubscribe(subscriptions.upgradeRequested);
        }
    }
    _subscriptions.clear();
}

}  // namespace brevok::CoreUpgrades
