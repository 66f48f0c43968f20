// The opening's cards: Show grants the opening's cards (the generator's grant step) and lays them
// out in the scrolling grid, then reveals them one after another, each after the settings' pause
// (longer after a card of a special rarity), scrolling so the card comes into view (the first
// scroll of a reveal waits its own delay), flying a currency card's amount to its counter as the
// next pause ends. Pauses and the first scroll's delay run the settings' time boost faster while
// the screen is hurried; scrolls run at the screen's speed. Manual scrolling is off during the
// reveal and on once every card has shown. A new Show or a Hide cancels the running reveal, which
// then ends silently; Hide also returns every card to the factory. Fields: "cardsParent" (the
// scroll view's content, holding the grid layout), "boosterAnimatorSpeedController", "scrollRect"
// (a ScrollView), "scrollInputCanvasGroup" (the CanvasGroup that blocks the scroll's input).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "skins/boosters/BoosterCardInfo.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
class ScrollView;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace project::Rewards {
class IRewardFxPlayer;
}

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;
class BoosterCardFactory;
class BoosterConfig;
class BoosterGenerator;
class BoosterSettings;
class UIBoosterCard;

class UIBoosterCardCollectionView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BoosterCardFactory& boosterCardFactory, BoosterSettings& boosterSettings,
                   BoosterGenerator& boosterGenerator, project::Rewards::IRewardFxPlayer& uiFxPlayer);

    // Grants count boosters of config (taking them from the inventory when takeFromInventory), makes
    // their cards and starts the reveal: showStarted when it starts, showFinished when every card
    // has shown (either may be empty). False when the grant was refused: then nothing is granted,
    // no card is made and the reveal runs over no cards.
    bool Show(const BoosterConfig& config, int count, bool takeFromInventory, std::function<void()> showStarted,
              std::function<void()> showFinished);
    void Hide();
    void SetManualScrollEnabled(bool enabled);

    // The cards in reveal order.
    [[nodiscard]] const std::vector<UIBoosterCard*>& Cards() const { return _boosterCards; }
    [[nodiscard]] bool IsRevealing() const { return _isRevealing; }
    [[nodiscard]] bool IsManualScrollEnabled() const { return _isManualScrollEnabled; }
    [[nodiscard]] platform::ScrollView* ScrollRect() const { return _scrollRect.Get(); }

protected:
    void Awake() override;

private:
    struct ScrollStep {
        bool active = false;
        float start = 0.0f;
        float target = 0.0f;
        float elapsed = 0.0f;
        float autoScrollDelay = 0.0f;
    };

    void CancelShow();
    void CreateBoosterCards();
    void PrepareScroll();
    void ResetScrollPosition();
    [[nodiscard]] float GetTimeBetweenCardsShows(const UIBoosterCard& card) const;
    [[nodiscard]] float WaitScale() const;
    [[nodiscard]] bool IsContentTallerThanViewport() const;
    // Starts the scroll that brings card into view; inactive when nothing needs to scroll.
    [[nodiscard]] ScrollStep BeginScrollToCard(const UIBoosterCard& card);
    // Advances the scroll by one frame's delta; false once it has reached its target.
    bool AdvanceScroll(ScrollStep& step, float deltaTime);
    void PlayCurrencyFx(const UIBoosterCard& card);
    [[nodiscard]] bool AllCardsShown() const;
    platform::Routine ShowBoosterCardsRoutine(std::function<void()> showStarted, std::function<void()> showFinished);

    platform::Ref<platform::RectTransform> _cardsParent;
    platform::Ref<BoosterAnimatorSpeedController> _boosterAnimatorSpeedController;
    platform::Ref<platform::ScrollView> _scrollRect;
    platform::Ref<platform::CanvasGroup> _scrollInputCanvasGroup;
    BoosterCardFactory* _boosterCardFactory = nullptr;
    BoosterSettings* _boosterSettings = nullptr;
    BoosterGenerator* _boosterGenerator = nullptr;
    project::Rewards::IRewardFxPlayer* _uiFxPlayer = nullptr;
    std::vector<std::unique_ptr<BoosterCardInfo>> _cardInfos;
    std::vector<UIBoosterCard*> _boosterCards;
    platform::RoutineHandle _showCts;
    bool _isRevealing = false;
    bool _hasAutoScrollStarted = false;
    bool _isManualScrollEnabled = true;
};

}  // namespace brevok::Boosters
