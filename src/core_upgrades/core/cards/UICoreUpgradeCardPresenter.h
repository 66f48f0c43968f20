// One card of the core-upgrades screen, bound to one upgrade type: it hands its record of each
// refresh to its state presenters (one per state the card can show; only the one of the card's state
// is visible), lets its animator bounce the card when the level changes, and passes the widgets'
// upgrade requests on as UpgradeRequested(type, cost, cost kind), which the screen performs.
// Fields: "upgradeType" (the EUpgradeType value), "cardPresenters", "cardAnimator" (may be missing).
//
//   card->UpgradeRequested.Subscribe([](EUpgradeType type, int cost, ECostType costType) { ... });
//   card->SetData(factory.Create());                              // on show
//   co_await card->UpdateDataAnimated(factory.Create(), 0.3f, t); // after an upgrade
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "core_upgrades/core/cards/CoreUpgradeData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesViewData;
class UICoreUpgradeCardAnimator;
class UICoreUpgradeCardStatePresenter;

class UICoreUpgradeCardPresenter final : public platform::Component {
public:
    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }
    // The record shown last.
    [[nodiscard]] const CoreUpgradeData& UpgradeData() const { return _upgradeData; }

    // Takes the card's record from viewData and sets every state presenter at once; no bounce.
    void SetData(const CoreUpgradesViewData& viewData);
    // Takes the card's record, starts the animator's bounce (not awaited; only a level change bounces)
    // and animates every state presenter; ends when all have. viewData is read before this returns.
    platform::Task<> UpdateDataAnimated(const CoreUpgradesViewData& viewData, float duration,
                                        platform::CancellationToken token);

    void OnClicked();
    void OnUpgradeRequested(app::EUpgradeType upgradeType, int cost, app::ECostType costType);

    platform::Event<app::EUpgradeType, int, app::ECostType> UpgradeRequested;
    platform::Event<> Clicked;

    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    std::vector<platform::Ref<UICoreUpgradeCardStatePresenter>> _cardPresenters;
    platform::Ref<UICoreUpgradeCardAnimator> _cardAnimator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PresenterSubscriptions {
        platform::Ref<UICoreUpgradeCardStatePresenter> presenter;
        platform::SubscriptionId clicked = 0;
        platform::SubscriptionId upgradeRequested = 0;
    };

    CoreUpgradeData _upgradeData;
    std::vector<PresenterSubscriptions> _subscriptions;
};

}  // namespace brevok::CoreUpgrades
