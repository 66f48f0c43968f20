// One bonus kind's card on the pre-battle bonus screen. It shows the kind locked (the unavailable
// panel, its unlock text's "VALUE" set to the unlock level), the owned units (the amount panel,
// "{0}") or, with none owned, the ads panel whose reward button pays for one unit with a rewarded ad
// or a skip-currency unit; while picked, only the selected panel. The card's own button picks an
// owned unit: it raises Clicked with NONE, and nothing while none is owned, so only the reward
// button's RewardRequested (ADS or SKIPIT, after its payment) can lead to a grant. While the reward
// button pays it is inactive and its state locked; when the payment ends it is unlocked and brought
// up to date. Template fields: bonusType (the member name, e.g. "EXTRA_BASE"), titleWidget,
// amountPanel, amountText, adsPanel, selectedPanel, unavailablePanel, cardButton, adsBuyButton,
// unlockAtText. Main thread only.
#pragma once

#include <string>

#include "app/types/ECostType.h"
#include "battle/rewards/EBonusType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}

namespace brevok::Bonuses {
class IBonus;
}

namespace brevok::Bonuses::UI {

class UIBonusCardTitleWidget;

class UIBonusCardView final : public platform::Component {
public:
    static constexpr const char* UnlockLevelParameter = "VALUE";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UIBonusCardView();
    ~UIBonusCardView() override;

    // Keeps the bonus, listens to the reward button and sets the title up.
    void Initialize(IBonus& bonus);
    // Stops listening to the reward button; the bonus stays.
    void Deinitialize();
    // The card's button is interactable when isActive and the kind is unlocked at levelNumber.
    void SetButtonActive(int levelNumber, bool isActive);
    // Shows the panels for the kind at levelNumber; costType is what the card asks for now.
    void UpdateView(int levelNumber, app::ECostType costType);
    // The selected panel follows value; the ads and amount panels are hidden.
    void SetSelectState(bool value);

    [[nodiscard]] EBonusType BonusType() const { return _bonusType; }
    // Null until Initialize.
    [[nodiscard]] IBonus* Bonus() const { return _bonus; }
    [[nodiscard]] app::ECostType CostType() const { return _getBuyCostType; }
    [[nodiscard]] Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* RewardButton() const {
        return _adsBuyButton.Get();
    }

    // The card asks to be picked, paid for with the cost type.
    platform::Event<UIBonusCardView&, app::ECostType> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCardButtonClicked();
    static void SetActive(const platform::Ref<platform::GameObject>& panel, bool isActive);

    std::string _bonusTypeName;
    EBonusType _bonusType = EBonusType::EXTRA_BASE;
    platform::Ref<UIBonusCardTitleWidget> _titleWidget;
    platform::Ref<platform::GameObject> _amountPanel;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::GameObject> _adsPanel;
    platform::Ref<platform::GameObject> _selectedPanel;
    platform::Ref<platform::GameObject> _unavailablePanel;
    platform::Ref<platform::Button> _cardButton;
    platform::Ref<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _adsBuyButton;
    platform::Ref<platform::Text> _unlockAtText;
    IBonus* _bonus = nullptr;
    app::ECostType _getBuyCostType = app::ECostType::NONE;
    platform::SubscriptionId _cardClicked = 0;
    platform::SubscriptionId _rewardRequested = 0;
    platform::SubscriptionId _rewardPreparationStarted = 0;
    platform::SubscriptionId _rewardIssued = 0;
    bool _isRewardButtonSubscribed = false;
};

}  // namespace brevok::Bonuses::UI
