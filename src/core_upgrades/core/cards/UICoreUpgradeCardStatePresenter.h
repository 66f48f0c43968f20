// One state of a core-upgrade card (AVAILABLE, AVAILABLE_BY_AD, ...): the widgets the card shows in
// that state, visible only while the card's state is this one. Every refresh is stored, visible or
// not, so a presenter that becomes visible animates its widgets from the data of the previous
// refresh. The widgets' UpgradeRequested and Clicked come out as its own. Fields: "cardState" (the
// ECoreUpgradeCardState value), "widgets", "canvasGroup", "tutorialButton" (all but cardState may
// be missing).
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "core_upgrades/core/cards/CoreUpgradeData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::CoreUpgrades {

namespace Widgets {
class BaseUICoreUpgradeCardWidget;
}
class UICoreUpgradeTutorialButton;

class UICoreUpgradeCardStatePresenter final : public platform::Component {
public:
    [[nodiscard]] const CoreUpgradeData& Data() const { return _data; }
    [[nodiscard]] ECoreUpgradeCardState CardState() const { return _cardState; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }

    // Stores data, names the tutorial target after its type, shows itself when data's state is its
    // own and then sets every widget at once.
    void SetData(const CoreUpgradeData& data);
    // Stores data and shows or hides itself; when visible its widgets animate from the previous data,
    // together, and the task ends when all have. The tutorial target is left alone.
    platform::Task<> UpdateDataAnimatedInternal(const CoreUpgradeData& data, float duration,
                                                platform::CancellationToken token);
    // Alpha 1 or 0, interaction and raycasts with it.
    void ChangeVisibility(bool isVisible);

    void OnUpgradeRequested(app::EUpgradeType upgradeType, int cost, app::ECostType costType);
    void OnClickedRequested();

    platform::Event<app::EUpgradeType, int, app::ECostType> UpgradeRequested;
    platform::Event<> Clicked;

    ECoreUpgradeCardState _cardState = ECoreUpgradeCardState::NONE;
    std::vector<platform::Ref<Widgets::BaseUICoreUpgradeCardWidget>> _widgets;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UICoreUpgradeTutorialButton> _tutorialButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct WidgetSubscriptions {
        platform::Ref<Widgets::BaseUICoreUpgradeCardWidget> widget;
        platform::SubscriptionId upgradeRequested = 0;
        platform::SubscriptionId clicked = 0;
    };

    CoreUpgradeData _data;
    bool _isVisible = false;
    std::vector<WidgetSubscriptions> _subscriptions;
};

}  // namespace brevok::CoreUpgrades
