// The mini shop popup "UIMiniShopPopup": the resource's picture and amount (following the amount
// source while it shows), and its sources in config order. Show answers, once hiding starts, how the
// flow ended: CANCEL for the close button (or the back button), NAVIGATE once a source was taken.
// Taking a source raises NavigationRequested; the controller then blocks touches and hides the
// popup. The amount source is dropped once the popup has hidden. Fields: "popup" (its own Popup when
// not set), "closeButton", "interactionBlocker" (a canvas group), "itemGroup", "sourceGroup". Main
// thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/types/EUIFlowExitReason.h"
#include "economy/minishop/MiniShopItemAmountSource.h"
#include "economy/minishop/MiniShopSourceData.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class Popup;
}  // namespace platform

namespace brevok::MiniShop {

class UIMiniShopItemGroup;
class UIMiniShopSourceGroup;

class UIMiniShopPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIMiniShopPopup";
    static void Register(platform::ComponentRegistry& registry);

    platform::Task<app::EUIFlowExitReason> Show(std::string itemType,
                                                std::unique_ptr<MiniShopItemAmountSource> amountSource,
                                                const std::vector<MiniShopSourceData>& sources);
    void Hide(app::EUIFlowExitReason exitReason);
    void SetInteractionBlocked(bool blocked);
    [[nodiscard]] app::EUIFlowExitReason ExitReason() const { return _exitReason; }
    [[nodiscard]] UIMiniShopSourceGroup* SourceGroup() const { return _sourceGroup.Get(); }

    platform::Event<const MiniShopSourceData&> NavigationRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void DisposeAmountSource();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::CanvasGroup> _interactionBlocker;
    platform::Ref<UIMiniShopItemGroup> _itemGroup;
    platform::Ref<UIMiniShopSourceGroup> _sourceGroup;
    std::unique_ptr<MiniShopItemAmountSource> _amountSource;
    platform::SubscriptionId _amountChanged = 0;
    std::optional<platform::TaskCompletionSource<app::EUIFlowExitReason>> _result;
    app::EUIFlowExitReason _exitReason = app::EUIFlowExitReason::NONE;
    bool _subscribed = false;
    platform::SubscriptionId _closeClicked = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _navigation = 0;
};

}  // namespace brevok::MiniShop
