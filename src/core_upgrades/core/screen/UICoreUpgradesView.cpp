/*
 * Spreads view data over the screen's cards, stat values and rank bar, and passes their events
 * outward. Each part has a setter that shows values at once and a coroutine that animates to them;
 * both first cancel the part's own source, so the latest call wins. Every source is linked to
 * _lifetime, which OnDestroy cancels to stop whatever still runs. Awake wires the events before it
 * announces the view to its host, and OnDestroy withdraws the view first.
 */
#include "core_upgrades/core/screen/UICoreUpgradesView.h"

#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"
#include "core_upgrades/core/menu/UICoreUpgradesStatPresenter.h"
#include "core_upgrades/core/screen/ICoreUpgradesViewHost.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesView::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesView>(registry, "UICoreUpgradesView")
        .Field("view", &UICoreUpgradesView::_view)
        .Field("progressBarController", &UICoreUpgradesView::_progressBarController)
        .Field("cardPresenters", &UICoreUpgradesView::_cardPresenters)
        .Field("statPresenters", &UICoreUpgradesView::_statPresenters)
        .Field("animationDuration", &UICoreUpgradesView::_animationDuration);
}

void UICoreUpgradesView::Construct(ICoreUpgradesViewHost* host) {
    _host = host;
}

void UICoreUpgradesView::Awake() {
    // Without a View in the template or on this object, no show or hide is relayed and IsVisible
    // stays false.
    if (_view.Get() == nullptr) {
        _view = platform::Ref<platform::View>(GetGameObject().GetComponent<platform::View>());
    }
    if (platform::View* view = _view.Get()) {
        _subscriptions.Add(view->ShowStarted, [this] { ShowStarted.Invoke(); });
        _subscriptions.Add(view->HideFinished, [this] { HideFinished.Invoke(); });
    }
    // Cards are wired once, here: one put into the list later would be refreshed with the rest,
    // but its upgrade requests would not be relayed.
    for (const platform::Ref<UICoreUpgradeCardPresenter>& ref : _cardPresenters) {
        if (UICoreUpgradeCardPresenter* card = ref.Get()) {
            _subscriptions.Add(card->UpgradeRequested,
                               [this](app::EUpgradeType type, int cost, app::ECostType costType) {
                                   UpgradeRequested.Invoke(type, cost, costType);
                               });
        }
    }
    // Comes last because the controller may refresh an already visible view from inside Attach, so
    // the fields and relays above must be ready.
    if (_host != nullptr) {
        _host->Attach(*this);
        _attached = true;
    }
}

// Stopped refreshes end quietly in their coroutines; whatever they left half-way is set afresh by
// the controller on the next show.
void UICoreUpgradesView::OnDisable() {
    CancelCts(_updateProgressCTS);
    CancelCts(_updateDataCTS);
    CancelCts(_updateStatsCTS);
}

void UICoreUpgradesView::OnDestroy() {
    // The host lets go while the events it listens to still exist. _attached is set only when
    // there was a host, so _host is not null here.
    if (_attached) {
        _host->Detach(*this);
        _attached = false;
    }
    _subscriptions.Clear();
    _lifetime.Cancel();
}

bool UICoreUpgradesView::IsVisible() const {
    const platform::View* view = _view.Get();
    return view != nullptr && view->IsVisible();
}

platform::CancellationTokenSource UICoreUpgradesView::CreateCts() const {
    return platform::CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()});
}

void UICoreUpgradesView::CancelCts(std::optional<platform::CancellationTokenSource>& source) {
    if (source.has_value() && !source->IsCancellationRequested()) {
        source->Cancel();
        source.reset();
    }
}

void UICoreUpgradesView::SetData(const CoreUpgradesViewData& viewData) {
    // Cancelled before the cards are set; a running animation could otherwise write its older
    // values over the new ones.
    CancelCts(_updateDataCTS);
    for (const platform::Ref<UICoreUpgradeCardPresenter>& ref : _cardPresenters) {
        if (UICoreUpgradeCardPresenter* card = ref.Get()) {
            card->SetData(viewData);
        }
    }
}

void UICoreUpgradesView::SetProgressData(const CoreUpgradesViewData&) {
    CancelCts(_updateProgressCTS);
    if (UICoreUpgradesProgressBarController* bar = _progressBarController.Get()) {
        bar->UpdateDataInstantly();
    }
}

void UICoreUpgradesView::SetStatsData(const CoreUpgradesViewData& viewData) {
    CancelCts(_updateStatsCTS);
    for (const platform::Ref<UICoreUpgradesStatPresenter>& ref : _statPresenters) {
        if (UICoreUpgradesStatPresenter* stat = ref.Get()) {
            stat->SetData(viewData);
        }
    }
}

// viewData comes by value because the coroutine keeps its parameters across co_await, while the
// caller's local may be gone by then.
platform::Task<> UICoreUpgradesView::UpdateDataAnimated(CoreUpgradesViewData viewData) {
    CancelCts(_updateDataCTS);
    _updateDataCTS = CreateCts();
    // All cards get the same token, so cancelling the source stops them together.
    const platform::CancellationToken token = _updateDataCTS->Token();
    TaskListPool::TaskList tasks = _taskLists.Take();
    for (const platform::Ref<UICoreUpgradeCardPresenter>& ref : _cardPresenters) {
        if (UICoreUpgradeCardPresenter* card = ref.Get()) {
            tasks.push_back(card->UpdateDataAnimated(viewData, _animationDuration, token));
        }
    }
    try {
        co_await TaskListPool::AwaitAll(_taskLists, LifeToken(), std::move(tasks));
    } catch (const platform::OperationCanceledError&) {
        // A newer refresh or the view's end: it starts from its own data.
    }
}

// The view data is not read: the bar's refresh is given a token and nothing else.
platform::Task<> UICoreUpgradesView::UpdateProgressDataAnimated(CoreUpgradesViewData) {
    CancelCts(_updateProgressCTS);
    _updateProgressCTS = CreateCts();
    UICoreUpgradesProgressBarController* bar = _progressBarController.Get();
    if (bar == nullptr) {
        co_return;
    }
    try {
        co_await bar->UpdateDataAnimated(_updateProgressCTS->Token());
    } catch (const platform::OperationCanceledError&) {
        // Stopped by a newer refresh, which plays again from the rank last recorded.
    }
}

platform::Task<> UICoreUpgradesView::UpdateStatsDataAnimated(CoreUpgradesViewData viewData) {
    CancelCts(_updateStatsCTS);
    // A separate source from the cards': a currency change that sets the cards in the middle of an
    // upgrade's animation leaves the stat animation running.
    _updateStatsCTS = CreateCts();
    const platform::CancellationToken token = _updateStatsCTS->Token();
    TaskListPool::TaskList tasks = _taskLists.Take();
    for (const platform::Ref<UICoreUpgradesStatPresenter>& ref : _statPresenters) {
        if (UICoreUpgradesStatPresenter* stat = ref.Get()) {
            tasks.push_back(stat->UpdateDataAnimated(viewData, _animationDuration, token));
        }
    }
    try {
        co_await TaskListPool::AwaitAll(_taskLists, LifeToken(), std::move(tasks));
    } catch (const platform::OperationCanceledError&) {
        // A newer refresh or the view's end: it starts from its own data.
    }
}

}  // namespace brevok::CoreUpgrades
