/*
 * Keeps a tutorial button's parameter in step with the state of one reward marker. The marker's
 * event leads to OnTrophyRewardDataUpdated, which fades, then sets the parameter, then highlights;
 * the order matters because both highlight calls depend on the parameter in force.
 */
#include "quests/trophy_road/view/UITrophyItemTutorialButton.h"

#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

void UITrophyItemTutorialButton::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UITrophyItemTutorialButton>(registry, "UITrophyItemTutorialButton");
    RegisterAppFields(type);
    type.Field("rewardEntity", &UITrophyItemTutorialButton::_trophyRoadRewardEntity);
}

void UITrophyItemTutorialButton::Awake() {
    if (UITrophyRoadRewardEntity* entity = _trophyRoadRewardEntity.Get()) {
        _subscription = entity->TrophyRewardDataUpdated.Subscribe(
            [this](const std::string& id, ETrophyRewardState state) {
                OnTrophyRewardDataUpdated(id, state);
            });
    }
}

void UITrophyItemTutorialButton::OnDestroy() {
    if (UITrophyRoadRewardEntity* entity = _trophyRoadRewardEntity.Get()) {
        entity->TrophyRewardDataUpdated.Unsubscribe(_subscription);
    }
    _subscription = 0;
    UIAppTutorialButton::OnDestroy();
}

void UITrophyItemTutorialButton::OnTrophyRewardDataUpdated(const std::string& rewardId,
                                                           ETrophyRewardState state) {
    // Comes before SetParameter, because the fade has to name the element by the parameter it was
    // highlighted with.
    if (Parameter().has_value() && IsHighlighted() && state != ETrophyRewardState::AVAILABLE) {
        FadeElement(Id(), Parameter());
    }
    UITrophyRoadRewardEntity* entity = _trophyRoadRewardEntity.Get();
    if (state == ETrophyRewardState::AVAILABLE && entity != nullptr) {
        // Collection "road" with reward "r5" gives "road_r5"; the collection id is read from the
        // marker, which stores it before raising the event.
        const std::string parameter = entity->QuestsCollectionId() + "_" + rewardId;
        SetParameter(ParameterView(parameter));
    } else {
        SetParameter(std::nullopt);
    }
    // Runs last, so the highlight check works with the parameter just set.
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace Dravik::Quests::TrophyRoad
