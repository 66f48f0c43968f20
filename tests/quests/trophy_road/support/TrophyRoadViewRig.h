// The trophy road's views over TrophyRoadRig: the platform's UI components and the road's
// registered for templates, the game's assets, and the rig's container given an object context in
// the rig's view scene and a quest panel's collection id, as a quest panel's container holds them.
// Instances made here are destroyed before the services they listen to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace quests_tests {

class TrophyRoadViewRig {
public:
    TrophyRoadViewRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
                      std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> roads,
                      const std::string& panelCollectionId = "daily_quest");
    ~TrophyRoadViewRig();
    TrophyRoadViewRig(const TrophyRoadViewRig&) = delete;
    TrophyRoadViewRig& operator=(const TrophyRoadViewRig&) = delete;

    // An injected instance of the template text (its nested templates come from the assets).
    platform::GameObject& Make(std::string_view templateText);
    // An injected instance of a shipped template.
    platform::GameObject& MakeAsset(std::string_view key);

    TrophyRoadRig rig;
    platform::ComponentRegistry registry;
    platform::di::ComponentInjectors injectors;
    platform::Assets assets;
    platform::di::ObjectContext objects;
    Dravik::Quests::QuestPanelCollectionIdContainer panel;

private:
    std::vector<platform::GameObject*> _made;
};

}  // namespace quests_tests
