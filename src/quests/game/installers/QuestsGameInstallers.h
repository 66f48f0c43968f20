// The game's quest modules. QuestRequirementsModuleInstaller binds the requirement behaviours, the
// GO behaviours and the target providers, then its requirement groups (GameEnterRequirementInstaller:
// game enter, daily game enter). QuestsRemoteConfigsModuleInstaller binds the remote config and the
// activator that opens the collections; bind it after the trophy road, so that every quest service
// is ready when the first activation runs. QuestsUIModuleInstaller binds the quests popup
// (QuestPopupController, the game's IQuestViewController, made on first use), the collect sound and
// the completed-quest popups (both created at start), the trophy rewards' view provider and the
// pool of quest items.
// RegisterGameQuestDataTypes and RegisterGameTrophyRewardTypes name the game's records for the
// configs files: requirements by their sheet type with "amount" ("fight_started" and "win_game" also
// "isPvp", "player_level" "requiredLevel"), targets "ad_enabled" ("isEnabled") and "pvp_unlock", GO
// actions "start_game", "start_pvp_game", "back_button", "event_dispatcher" and "ui_button" (both
// with "category" and "name"); rewards "CURRENCY", "CURRENCY_BY_LEVEL", "SKINS_BOOSTER" ("id",
// "amount").
#pragma once

#include <memory>
#include <vector>

#include "quests/library/requirements/BaseRequirementsModuleInstaller.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"

namespace Dravik::Quests {
class QuestDataTypeRegistry;
namespace TrophyRoad {
class TrophyRewardDataTypeRegistry;
}
}  // namespace Dravik::Quests

namespace brevok::Quests {

class GameEnterRequirementInstaller final : public Dravik::Quests::BaseRequirementsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class QuestRequirementsModuleInstaller final : public Dravik::Quests::BaseQuestModuleInstaller {
public:
    explicit QuestRequirementsModuleInstaller(
        std::vector<std::shared_ptr<Dravik::Quests::BaseRequirementsModuleInstaller>> requirements)
        : _requirements(std::move(requirements)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<Dravik::Quests::BaseRequirementsModuleInstaller>> _requirements;
};

class QuestsRemoteConfigsModuleInstaller final : public Dravik::Quests::BaseQuestModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class QuestsUIModuleInstaller final : public Dravik::Quests::BaseQuestModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

void RegisterGameQuestDataTypes(Dravik::Quests::QuestDataTypeRegistry& types);
void RegisterGameTrophyRewardTypes(Dravik::Quests::TrophyRoad::TrophyRewardDataTypeRegistry& types);

}  // namespace brevok::Quests
