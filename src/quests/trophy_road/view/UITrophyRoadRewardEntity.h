// The marker of one trophy-road reward on the road: its threshold in every points text and one of
// three looks, the locked, the claimable and the claimed container (none for NONE). A tap raises
// Clicked; every look it is given is announced by TrophyRewardDataUpdated (for the tutorials).
// Markers are pooled: Setup fills a marker anew each time it is shown, and the template's
// components are injected only the first time (IsInjected). Template fields: "rectTransform",
// "button", "lockedContainer", "availableContainer", "claimedContainer", "pointsTexts" (Texts).
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/trophy_road/config/ETrophyRewardState.h"

namespace platform {
class Button;
class ComponentRegistry;
class RectTransform;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests::TrophyRoad {

class UITrophyRoadRewardEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // Marks the marker as injected; the spawner injects a pooled marker only once.
    void Construct();

    // Keeps the ids and the placement, writes pointsToClaim into every points text, then SetState.
    void Setup(const std::string& id, const std::string& questsCollectionId, ETrophyRewardState state,
               int pointsToClaim, const std::string& placement);
    // Shows exactly the state's container, then TrophyRewardDataUpdated (id, state).
    void SetState(ETrophyRewardState state);
    // The same as SetState.
    void UpdateState(ETrophyRewardState state) { SetState(state); }

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& QuestsCollectionId() const { return _questsCollectionId; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    // The marker's own rectangle (its object's when the field is not set).
    [[nodiscard]] platform::RectTransform* RectTransform() const;
    [[nodiscard]] bool IsInjected() const { return _isInjected; }
    // The look last given; NONE before the first.
    [[nodiscard]] ETrophyRewardState ShownState() const { return _shownState; }

    // (reward id, state) after every look change.
    platform::Event<const std::string&, ETrophyRewardState> TrophyRewardDataUpdated;
    // This marker, on a tap.
    platform::Event<UITrophyRoadRewardEntity&> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> _lockedContainer;
    platform::Ref<platform::GameObject> _availableContainer;
    platform::Ref<platform::GameObject> _claimedContainer;
    std::vector<platform::Ref<platform::Text>> _pointsTexts;
    bool _isInjected = false;
    std::string _id;
    std::string _questsCollectionId;
    std::string _placement;
    ETrophyRewardState _shownState = ETrophyRewardState::NONE;
    platform::SubscriptionId _clickSubscription = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
