// The core upgrades screen: its cards, its stat values and its rank bar. It gives each of the three
// parts' refreshes its own cancellation: a new refresh of a part cancels the running one of that
// part first, so at most one card, one progress and one stat animation run, each independently.
// It relays its container's show start and hide end and every card's upgrade request, and hands
// itself to the screen's controller (ICoreUpgradesViewHost) while it lives.
//
// Template fields: "view" (the screen's View; empty: the one on this object),
// "progressBarController", "cardPresenters", "statPresenters", "animationDuration" (seconds).
#pragma once

#include <optional>
#include <vector>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/bar/TaskListPool.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesViewData;
class ICoreUpgradesViewHost;
class UICoreUpgradeCardPresenter;
class UICoreUpgradesProgressBarController;
class UICoreUpgradesStatPresenter;

class UICoreUpgradesView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // host may be null (a view with no controller, in tests of its parts).
    void Construct(ICoreUpgradesViewHost* host);

    [[nodiscard]] bool IsVisible() const;
    // Cancels the card refresh; every card shows viewData at once.
    void SetData(const CoreUpgradesViewData& viewData);
    // Cancels the progress refresh; the bar lays itself out from its own segments.
    void SetProgressData(const CoreUpgradesViewData& viewData);
    // Cancels the stat refresh; every stat shows viewData at once.
    void SetStatsData(const CoreUpgradesViewData& viewData);
    // Each cancels the running refresh of its part, then animates every presenter of the part to
    // viewData and ends when all have (cancelled quietly by a newer refresh or the view's end).
    platform::Task<> UpdateDataAnimated(CoreUpgradesViewData viewData);
    platform::Task<> UpdateProgressDataAnimated(CoreUpgradesViewData viewData);
    platform::Task<> UpdateStatsDataAnimated(CoreUpgradesViewData viewData);

    platform::Event<> ShowStarted;
    platform::Event<> HideFinished;
    platform::Event<app::EUpgradeType, int, app::ECostType> UpgradeRequested;

    platform::Ref<platform::View> _view;
    platform::Ref<UICoreUpgradesProgressBarController> _progressBarController;
    std::vector<platform::Ref<UICoreUpgradeCardPresenter>> _cardPresenters;
    std::vector<platform::Ref<UICoreUpgradesStatPresenter>> _statPresenters;
    float _animationDuration = 0.3f;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A new source linked to the view's own end.
    [[nodiscard]] platform::CancellationTokenSource CreateCts() const;
    // Cancels, disposes and clears a source not yet cancelled; a cancelled one is left in place.
    static void CancelCts(std::optional<platform::CancellationTokenSource>& source);

    ICoreUpgradesViewHost* _host = nullptr;
    TaskListPool _taskLists;
    platform::CancellationTokenSource _lifetime;
    std::optional<platform::CancellationTokenSource> _updateDataCTS;
    std::optional<platform::CancellationTokenSource> _updateProgressCTS;
    std::optional<platform::CancellationTokenSource> _updateStatsCTS;
    platform::SubscriptionBag _subscriptions;
    bool _attached = false;
};

}  // namespace brevok::CoreUpgrades
