// A trophy-road reward item's tutorial button: its parameter is the item's quest collection id,
// "_" and the reward id while the reward can be claimed (AVAILABLE), none otherwise. Follows the
// item's TrophyRewardDataUpdated from when it wakes until it is destroyed. Main thread only.
#pragma once

#include <string>

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "platform/scene/Ref.h"
#include "quests/trophy_road/config/ETrophyRewardState.h"

namespace Dravik::Quests::TrophyRoad {

class UITrophyRoadRewardEntity;

class UITrophyItemTutorialButton final : public Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Takes the reward's new state: fades a shown highlight that no longer applies, sets the
    // parameter, highlights if asked.
    void OnTrophyRewardDataUpdated(const std::string& rewardId, ETrophyRewardState state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<UITrophyRoadRewardEntity> _trophyRoadRewardEntity;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
