/*
 * Draws the parts of a quest item from its QuestData: texts, the progress fill, nodes tied to a
 * state, and the go button. The other widgets keep nothing between fills, but the go button holds
 * the click entries and event subscriptions of its last fill and works out its state again from
 * them whenever an executor reports a change. A new fill, a disable or a destroy ends those
 * subscriptions.
 */
#include "quests/library/panel/QuestItemWidgets.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/library/targets/IQuestClickExecute.h"
#include "quests/library/targets/QuestClickBehaviourProvider.h"

namespace Dravik::Quests {

void QuestDescriptionWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<QuestDescriptionWidget>("QuestDescriptionWidget")
        .Field("localizeComponent", &QuestDescriptionWidget::_localizeComponent);
}

void QuestDescriptionWidget::UpdateContent(const QuestData& data) {
    if (platform::Text* text = _localizeComponent.Get()) {
        text->SetTerm(data.DescriptionTerm());
    }
}

void QuestEnableByStateWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<QuestEnableByStateWidget>("QuestEnableByStateWidget")
        .Field("stateToEnable", &QuestEnableByStateWidget::_stateToEnable);
}

void QuestEnableByStateWidget::UpdateContent(const QuestData& data) {
    // This switches the widget's own node, so fills must reach it even while the node is inactive,
    // or a later matching state could not show it again.
    GetGameObject().SetActive(data.QuestState() == _stateToEnable);
}

void QuestProgressWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<QuestProgressWidget>("QuestProgressWidget")
        .Field("progressBar", &QuestProgressWidget::_progressBar)
        .Field("progressText", &QuestProgressWidget::_progressText);
}

float QuestProgressWidget::FillOf(int completedRequirements, int totalRequirements) {
    // A quest with nothing to count is done: 0 / 0 would be NaN.
    if (totalRequirements <= 0) {
        return 1.0f;
    }
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    return static_cast<float>(completedRequirements) / static_cast<float>(totalRequirements);
}

void QuestProgressWidget::UpdateContent(const QuestData& data) {
    if (platform::Text* text = _progressText.Get()) {
        // With 7 done of 5 the text reads "5/5"; with a total of 0 it reads "0/0" while the bar is
        // full.
        text->SetText(fmt::format("{}/{}", std::min(data.CompletedRequirements(), data.TotalRequirements()),
                                  data.TotalRequirements()));
    }
    if (platform::Image* bar = _progressBar.Get()) {
        bar->SetFillAmount(FillOf(data.CompletedRequirements(), data.TotalRequirements()));
    }
}

void QuestRewardWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<QuestRewardWidget>("QuestRewardWidget")
        .Field("rewardText", &QuestRewardWidget::_rewardText);
}

void QuestRewardWidget::UpdateContent(const QuestData& data) {
    if (platform::Text* text = _rewardText.Get()) {
        text->SetText(std::to_string(data.RewardsAmount()));
    }
}

void QuestGoButtonWidget::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<QuestGoButtonWidget>(registry, "QuestGoButtonWidget")
        .Field("availableObjects", &QuestGoButtonWidget::_availableObjects)
        .Field("unavailableObjects", &QuestGoButtonWidget::_unavailableObjects);
}

void QuestGoButtonWidget::Construct(QuestClickBehaviourProvider& questClickBehaviourProvider) {
    _questClickBehaviourProvider = &questClickBehaviourProvider;
}

void QuestGoButtonWidget::UpdateContent(const QuestData& data) {
    // Must come before the new subscriptions: an item filled again would otherwise still react to
    // the executors of its previous quest.
    Unsubscribe();
    _clickData.clear();
    if (data.QuestState() != EQuestState::AVAILABLE || _questClickBehaviourProvider == nullptr) {
        SetActive(_availableObjects, false);
        SetActive(_unavailableObjects, false);
        return;
    }
    _clickData = data.QuesClickData();
    for (const std::shared_ptr<BaseQuestClickData>& entry : _clickData) {
        IQuestClickExecute& executor = _questClickBehaviourProvider->GetBehaviourForType(*entry);
        // The event's own value is ignored because it speaks for one executor, while the button
        // depends on all entries together.
        const platform::SubscriptionId id =
            executor.ExecuteAvailabilityChanged.Subscribe([this](bool) { ApplyAvailability(); });
        // The id is kept with its executor because both are needed to unsubscribe; the executor
        // must outlive this entry.
        _questClickExecutes.emplace_back(&executor, id);
    }
    // The events only report later changes, so the starting state has to be read here.
    ApplyAvailability();
}

void QuestGoButtonWidget::ApplyAvailability() {
    // Starting from true means that an available quest with no click entries shows the available
    // objects. One entry that cannot run is enough to turn the result false, and the entries after
    // it are not asked.
    bool available = true;
    for (const std::shared_ptr<BaseQuestClickData>& entry : _clickData) {
        available = available && _questClickBehaviourProvider->CanExecute(*entry);
    }
    SetActive(_availableObjects, available);
    SetActive(_unavailableObjects, !available);
}

void QuestGoButtonWidget::SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects,
                                    bool active) {
    for (const platform::Ref<platform::GameObject>& object : objects) {
        if (platform::GameObject* node = object.Get()) {
            node->SetActive(active);
        }
    }
}

void QuestGoButtonWidget::Unsubscribe() {
    for (auto& [executor, id] : _questClickExecutes) {
        executor->ExecuteAvailabilityChanged.Unsubscribe(id);
    }
    // Emptying the list lets a disable followed by a destroy run this twice, the second time with
    // nothing to do.
    _questClickExecutes.clear();
}

void QuestGoButtonWidget::OnDisable() {
    Unsubscribe();
}

void QuestGoButtonWidget::OnDestroy() {
    Unsubscribe();
}

}  // namespace Dravik::Quests
