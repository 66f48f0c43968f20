// The widgets of a quest item, each drawing one part of the quest's data:
//  - QuestDescriptionWidget: the description term into its text ("localizeComponent").
//  - QuestEnableByStateWidget: its node is active exactly in one state ("stateToEnable", the
//    state's number: 20 AVAILABLE, 40 COMPLETED, 50 COLLECTED).
//  - QuestProgressWidget: "{done}/{total}" (done capped at total) into "progressText" and
//    done / total as the fill of "progressBar"; a quest with nothing to count shows full.
//  - QuestRewardWidget: the trophy amount into "rewardText".
//  - QuestGoButtonWidget: on an AVAILABLE quest, "availableObjects" are active when every GO action
//    can run now and "unavailableObjects" otherwise, following the actions' availability events;
//    on any other state both lists are hidden.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "quests/library/panel/UIQuestItem.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Dravik::Quests {

class IQuestClickExecute;
class QuestClickBehaviourProvider;

class QuestDescriptionWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateContent(const QuestData& data) override;

private:
    platform::Ref<platform::Text> _localizeComponent;
};

class QuestEnableByStateWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateContent(const QuestData& data) override;

private:
    EQuestState _stateToEnable = EQuestState::NONE;
};

class QuestProgressWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateContent(const QuestData& data) override;
    // completed / total; 1 when there is nothing to count.
    [[nodiscard]] static float FillOf(int completedRequirements, int totalRequirements);

private:
    platform::Ref<platform::Image> _progressBar;
    platform::Ref<platform::Text> _progressText;
};

class QuestRewardWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateContent(const QuestData& data) override;

private:
    platform::Ref<platform::Text> _rewardText;
};

class QuestGoButtonWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(QuestClickBehaviourProvider& questClickBehaviourProvider);
    void UpdateContent(const QuestData& data) override;

protected:
    // A disabled widget (a pooled item, a hidden panel) listens to nothing; the next fill listens again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ApplyAvailability();
    static void SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active);

    std::vector<platform::Ref<platform::GameObject>> _availableObjects;
    std::vector<platform::Ref<platform::GameObject>> _unavailableObjects;
    QuestClickBehaviourProvider* _questClickBehaviourProvider = nullptr;
    std::vector<std::pair<IQuestClickExecute*, platform::SubscriptionId>> _questClickExecutes;
    std::vector<std::shared_ptr<BaseQuestClickData>> _clickData;
};

}  // namespace Dravik::Quests
