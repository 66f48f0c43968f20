// Offers collecting a finished quest from the menu queue: when the config asks for it, the quest
// collection must be active, and the collection's first quest with the configured id (letter case
// ignored) must be COMPLETED (not yet collected); no such quest, no tutorial. Config record: the
// common starter fields, "quest_id", "quest_collection_id" and "is_require_quests" (default false).
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace Dravik::Quests {
class QuestsContainer;
class QuestSystemsController;
}  // namespace Dravik::Quests

namespace brevok::App::Tutorials {

struct ClaimQuestsRewardTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    std::string _questId;
    std::string _questCollectionId;
    bool _isRequireQuests = false;
    [[nodiscard]] const std::string& QuestId() const { return _questId; }
    [[nodiscard]] const std::string& QuestCollectionId() const { return _questCollectionId; }
    [[nodiscard]] bool isRequireQuests() const { return _isRequireQuests; }

    static ClaimQuestsRewardTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

class ClaimQuestsRewardTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<ClaimQuestsRewardTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const ClaimQuestsRewardTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialSystem&, Dravik::Quests::QuestsContainer&,
                                        Dravik::Quests::QuestSystemsController&>;
    ClaimQuestsRewardTutorialStarter(const ClaimQuestsRewardTutorialStarterConfig& config,
                                     Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                     Dravik::Quests::QuestsContainer& quests,
                                     Dravik::Quests::QuestSystemsController& systems)
        : BaseTutorialStarter(config, tutorialSystem), _questsContainer(quests), _questSystemsController(systems) {}

    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    [[nodiscard]] bool ShouldStart() const override;

private:
    Dravik::Quests::QuestsContainer& _questsContainer;
    Dravik::Quests::QuestSystemsController& _questSystemsController;
};

}  // namespace brevok::App::Tutorials
