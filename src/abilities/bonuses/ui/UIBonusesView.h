// The pre-battle bonus screen. As its view starts showing it lets the bonus tutorial grant its free
// unit, sets every card up from its kind's bonus (NONE when a unit is owned, else ADS), forgets the
// earlier picks and listens to the owned amounts; once shown it lets the tutorial start and begins to
// watch for a touch outside the interface, which raises "UI/BonusesViewClosed" at once. As it starts
// hiding, the picked kinds are activated. A card's click picks its kind when a unit is owned; an ADS
// or SKIPIT click (the reward button's, after its payment) first grants one unit, commits the store
// so the paid unit is kept, and reports the earn event; a pick reports the spend event. Nothing is
// spent here: activation spends. A card whose kind has no bound bonus is logged and hidden. Template
// fields: uiView (the View on this object when unset), bonusesViews (the cards, in screen order),
// contentGrid, touchDetector. Main thread only.
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/EBonusType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class ISettingsStore;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class EventUIDispatcher;
class ILevelProvider;
}  // namespace brevok::Gameplays

namespace brevok::Bonuses {
class BonusAmountService;
class BonusesService;
class PreBattleBonusesService;
namespace Tutorials {
class SelectBonusTutorialStarter;
}
}  // namespace brevok::Bonuses

namespace brevok::Bonuses::UI {

class IBonusesScreenAnalytics;
class TouchDetector;
class UIBonusCardView;

class UIBonusesView final : public platform::Component {
public:
    static constexpr const char* Placement = "consumable_view";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UIBonusesView();
    ~UIBonusesView() override;

    // The tutorial starter and the analytics may be unbound: then no tutorial runs and no currency
    // event is sent.
    void Construct(BonusesService& bonusesService, PreBattleBonusesService& preBattleBonusesService,
                   BonusAmountService& bonusAmountService, Tutorials::SelectBonusTutorialStarter* tutorialStarter,
                   Gameplays::ILevelProvider& gameplayDataController, Gameplays::EventUIDispatcher& ui,
                   platform::ISettingsStore& store, IBonusesScreenAnalytics* analytics);

    [[nodiscard]] const std::vector<platform::Ref<UIBonusCardView>>& Cards() const { return _bonusesViews; }

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void SetupCards();
    void OnCardClicked(UIBonusCardView& card, app::ECostType costType);
    void OnAmountChanged(EBonusType type, int amount);
    void OnTouchDetected();
    void SubscribeAmountChanged();
    void UnsubscribeAmountChanged();
    void UnsubscribeTouchDetected();
    [[nodiscard]] int LevelNumber() const;
    [[nodiscard]] static app::ECostType CostTypeFor(int amount);

    platform::Ref<platform::View> _uiView;
    std::vector<platform::Ref<UIBonusCardView>> _bonusesViews;
    platform::Ref<platform::GameObject> _contentGrid;
    platform::Ref<TouchDetector> _touchDetector;
    BonusesService* _bonusesService = nullptr;
    PreBattleBonusesService* _preBattleBonusesService = nullptr;
    BonusAmountService* _bonusAmountService = nullptr;
    Tutorials::SelectBonusTutorialStarter* _tutorialStarter = nullptr;
    Gameplays::ILevelProvider* _gameplayDataController = nullptr;
    Gameplays::EventUIDispatcher* _ui = nullptr;
    platform::ISettingsStore* _store = nullptr;
    IBonusesScreenAnalytics* _analytics = nullptr;
    std::vector<platform::SubscriptionId> _cardClicks;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _touchDetected = 0;
    bool _isAmountSubscribed = false;
    bool _isTouchSubscribed = false;
};

}  // namespace brevok::Bonuses::UI
