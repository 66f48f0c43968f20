/*
 * Connects the reward button's three events to the offer. Preparation locks the button and marks a
 * payment as running, the issue event ends that, and the request hides the offer, tells the show's
 * owner and doubles the cards. Init must come before a request, since it supplies the factory and
 * the cards. The subscriptions last from OnEnable to OnDisable.
 */
#include "economy/rewards/ui/UIDoubleRewardsWidget.h"

#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/rewards/AdPlacementWidgetData.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/View.h"

namespace project::Rewards {

void UIDoubleRewardsWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDoubleRewardsWidget>(registry, "UIDoubleRewardsWidget");
}

void UIDoubleRewardsWidget::Construct() {
    platform::GameObject& root = GetGameObject();
    _container = platform::Ref<platform::View>(platform::FindPart<platform::View>(root, "container"));
    _button = platform::Ref<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget>(
        platform::FindPart<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget>(root,
                                                                                       "container/button"));
    // An enable that came before the button was found left without subscribing, so it is made up
    // for here. If it did subscribe, _listening turns this call into a no-op.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// The list is kept by address, not copied, so cards added after Init are doubled too. The paying
// flag is cleared without raising PayingChanged.
void UIDoubleRewardsWidget::Init(const DoubleRewardsData& data, UIRewardFactory& factory,
                                 std::vector<BaseUIRewardEntity*>& cards) {
    _doubleRewardsData = data;
    _factory = &factory;
    _cards = &cards;
    _isPaying = false;
    Hide();
    if (auto* button = _button.Get()) {
        button->UpdateData(
            brevok::Menu::AdPlacementWidgetData(data.Placement, data.ResourceType, data.ResourceId));
    }
}

void UIDoubleRewardsWidget::Show(bool animated) {
    if (platform::View* container = _container.Get()) {
        // The view takes the opposite flag, true for an instant change, hence the negation.
        container->Show(!animated);
    }
    if (auto* button = _button.Get()) {
        button->UpdateState();
    }
}

void UIDoubleRewardsWidget::Hide() {
    if (platform::View* container = _container.Get()) {
        container->Hide(true);
    }
}

void UIDoubleRewardsWidget::OnEnable() {
    auto* button = _button.Get();
    // _listening stays false when there is no button, so a later call can still subscribe.
    if (button == nullptr || _listening) {
        return;
    }
    _listening = true;
    _preparationStarted =
        button->RewardPreparationStarted.Subscribe([this] { OnRewardPreparationStarted(); });
    _issued = button->RewardIssued.Subscribe([this](bool success) { OnRewardIssued(success); });
    // The offer is hidden first, then the owner learns the way of payment, and the cards count up
    // last. They do so even when the show gave no Requested callback.
    _requested = button->RewardRequested.Subscribe([this](app::ECostType costType, int) {
        Hide();
        if (_doubleRewardsData.Requested) {
            _doubleRewardsData.Requested(costType);
        }
        OnRewardRequested();
    });
}

void UIDoubleRewardsWidget::OnDisable() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (auto* button = _button.Get()) {
        button->RewardPreparationStarted.Unsubscribe(_preparationStarted);
        button->RewardIssued.Unsubscribe(_issued);
        button->RewardRequested.Unsubscribe(_requested);
    }
}

void UIDoubleRewardsWidget::OnRewardPreparationStarted() {
    if (auto* button = _button.Get()) {
        button->ChangeState(false);
        button->ChangeLockState(true);
    }
    // Set before the event, so a listener that asks IsPaying already gets the new value.
    _isPaying = true;
    PayingChanged.Invoke(true);
}

// The result is ignored because success and failure both have to release the button and end the
// paying state. The doubling itself hangs on RewardRequested, not on this event.
void UIDoubleRewardsWidget::OnRewardIssued(bool) {
    if (auto* button = _button.Get()) {
        button->ChangeLockState(false);
        button->UpdateState();
    }
    _isPaying = false;
    PayingChanged.Invoke(false);
}

void UIDoubleRewardsWidget::OnRewardRequested() {
    if (_factory != nullptr && _cards != nullptr) {
        _factory->DoubleRewards(*_cards);
    }
}

}  // namespace project::Rewards
