// The countdown label of a quest panel: every frame it writes the time left to the collection's
// next reset into the parameters "DAYS", "HOURS", "MINUTES" and "SECONDS" of its text, and picks
// the text of the largest threshold not above the time left. It only ever steps down through its
// texts as time runs out; a reset lets it choose again from the top. Fields: "localizeComponent"
// (the Text whose term and parameters it sets), "thresholdSeconds" and "thresholdTerms" (the texts
// and the remaining seconds from which each applies, paired by index); SetLocalizationEntities
// replaces them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/library/timer/QuestTimeSpan.h"
#include "quests/library/timer/SerializableTimeSpan.h"

namespace platform {
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {
class QuestPanelCollectionIdContainer;
}

namespace Dravik::Quests::Timer {

class IQuestTimerStrategy;
class QuestResetTimerService;

class UIQuestTimer final : public platform::Component {
public:
    static constexpr std::string_view DAYS = "DAYS";
    static constexpr std::string_view HOURS = "HOURS";
    static constexpr std::string_view MINUTES = "MINUTES";
    static constexpr std::string_view SECONDS = "SECONDS";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(QuestResetTimerService& questResetTimerService,
                   QuestPanelCollectionIdContainer& questPanelCollectionIdContainer);

    // The label's texts with the remaining times from which each applies, in any order.
    void SetLocalizationEntities(std::vector<TimeLocalizationEntity> entities);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Text> _localize;
    std::vector<int> _thresholdSeconds;
    std::vector<std::string> _thresholdTerms;
    std::vector<TimeLocalizationEntity> _localizationEntities;
    QuestResetTimerService* _questResetTimerService = nullptr;
    QuestPanelCollectionIdContainer* _idContainer = nullptr;
    IQuestTimerStrategy* _questTimerStrategy = nullptr;
    platform::SubscriptionId _resetSubscription = 0;
    TimeSpan _selectedThreshold = TimeSpan::max();
};

}  // namespace Dravik::Quests::Timer
