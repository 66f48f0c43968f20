/*
 * Presents one reward and passes its taps and state changes on to listeners. Setup stores the
 * identity and writes the threshold, then SetState switches the containers, records the state and
 * raises the event. Reuse goes through Setup alone, while the button subscription lasts from Awake
 * to OnDestroy, so a marker shown again does not collect extra click callbacks.
 */
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Dravik::Quests::TrophyRoad {

void UITrophyRoadRewardEntity::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITrophyRoadRewardEntity>(registry, "UITrophyRoadRewardEntity")
        .Field("rectTransform", &UITrophyRoadRewardEntity::_rectTransform)
        .Field("button", &UITrophyRoadRewardEntity::_button)
        .Field("lockedContainer", &UITrophyRoadRewardEntity::_lockedContainer)
        .Field("availableContainer", &UITrophyRoadRewardEntity::_availableContainer)
        .Field("claimedContainer", &UITrophyRoadRewardEntity::_claimedContainer)
        .Field("pointsTexts", &UITrophyRoadRewardEntity::_pointsTexts);
}

void UITrophyRoadRewardEntity::Construct() {
    _isInjected = true;
}

void UITrophyRoadRewardEntity::Awake() {
    if (platform::Button* button = _button.Get()) {
        // Raises the marker's own event with the marker as argument, so one listener can serve
        // many markers and tell which was tapped.
        _clickSubscription = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
}

void UITrophyRoadRewardEntity::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clickSubscription);
    }
    _clickSubscription = 0;
}

void UITrophyRoadRewardEntity::Setup(const std::string& id, const std::string& questsCollectionId,
                                     ETrophyRewardState state, int pointsToClaim,
                                     const std::string& placement) {
    // The ids are stored before SetState, whose event carries the id and whose listeners may read
    // the collection id back from the marker.
    _id = id;
    _questsCollectionId = questsCollectionId;
    _placement = placement;
    const std::string points = std::to_string(pointsToClaim);
    for (const auto& text : _pointsTexts) {
        if (platform::Text* field = text.Get()) {
            field->SetText(points);
        }
    }
    SetState(state);
}

void UITrophyRoadRewardEntity::SetState(ETrophyRewardState state) {
    const auto show = [](const platform::Ref<platform::GameObject>& container, bool active) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(active);
        }
    };
    // Every container is switched on or off each time, so a reused marker keeps nothing of its
    // previous look.
    show(_lockedContainer, state == ETrophyRewardState::LOCKED);
    show(_availableContainer, state == ETrophyRewardState::AVAILABLE);
    show(_claimedContainer, state == ETrophyRewardState::CLAIMED);
    // Recorded before the event, so a listener asking for ShownState gets the new value. The event
    // is raised even when the state is unchanged, since a reused marker may now stand for another
    // reward.
    _shownState = state;
    TrophyRewardDataUpdated.Invoke(_id, state);
}

platform::RectTransform* UITrophyRoadRewardEntity::RectTransform() const {
    if (platform::RectTransform* rect = _rectTransform.Get()) {
        return rect;
    }
    // Used when the template field does not resolve; the result can still be null if the object
    // has no such component, which callers have to check.
    return GetGameObject().GetComponent<platform::RectTransform>();
}

}  // namespace Dravik::Quests::TrophyRoad
