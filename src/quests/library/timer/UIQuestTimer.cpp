/*
 * Drives a countdown label from the reset timer of the panel's collection. Awake pairs the
 * serialized thresholds with their terms, Start looks up the timer and subscribes to its Reset,
 * and Update polls the time left. _selectedThreshold links the two paths: Update lowers it as
 * texts are chosen, and a reset raises it to the maximum again. Construct has to come before Start
 * for the label to run.
 */
#include "quests/library/timer/UIQuestTimer.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace Dravik::Quests::Timer {

void UIQuestTimer::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestTimer>(registry, "UIQuestTimer")
        .Field("localizeComponent", &UIQuestTimer::_localize)
        .Field("thresholdSeconds", &UIQuestTimer::_thresholdSeconds)
        .Field("thresholdTerms", &UIQuestTimer::_thresholdTerms);
}

void UIQuestTimer::Awake() {
    if (_thresholdSeconds.size() != _thresholdTerms.size()) {
        platform::Log::Warning("UIQuestTimer", "Awake",
                               GetGameObject().Path() +
                                   ": thresholdSeconds and thresholdTerms differ in length; the "
                                   "extra entries are left out");
    }
    // The shorter list sets the count, so neither index below can run past its end.
    const std::size_t count = std::min(_thresholdSeconds.size(), _thresholdTerms.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Splitting into fields loses nothing: 90061 seconds becomes 1 day, 1 hour, 1 minute and 1
        // second, and Threshold() adds them up again.
        _localizationEntities.emplace_back(
            SerializableTimeSpan::FromTimeSpan(std::chrono::seconds(_thresholdSeconds[i])),
            _thresholdTerms[i]);
    }
}

void UIQuestTimer::Construct(QuestResetTimerService& questResetTimerService,
                             QuestPanelCollectionIdContainer& questPanelCollectionIdContainer) {
    _questResetTimerService = &questResetTimerService;
    _idContainer = &questPanelCollectionIdContainer;
}

void UIQuestTimer::SetLocalizationEntities(std::vector<TimeLocalizationEntity> entities) {
    _localizationEntities = std::move(entities);
}

void UIQuestTimer::Start() {
    if (_questResetTimerService == nullptr) {
        return;
    }
    // Get throws when the collection has no timer, so the collection must be initialized before
    // this runs.
    _questTimerStrategy = &_questResetTimerService->Get(_idContainer->CollectionId());
    // The handler only lifts the limit; the new text is picked by a following Update.
    _resetSubscription = _questTimerStrategy->Reset.Subscribe(
        [this](const std::string&) { _selectedThreshold = TimeSpan::max(); });
}

void UIQuestTimer::OnDestroy() {
    // DisposeSystem destroys the timer, so the stored pointer is used only while the service still
    // has a timer for this id.
    if (_questTimerStrategy != nullptr && _questResetTimerService->Has(_idContainer->CollectionId())) {
        _questTimerStrategy->Reset.Unsubscribe(_resetSubscription);
    }
    _questTimerStrategy = nullptr;
}

void UIQuestTimer::Update() {
    platform::Text* text = _localize.Get();
    if (_questTimerStrategy == nullptr || text == nullptr) {
        return;
    }
    const TimeSpan left = _questTimerStrategy->GetEstimationTime();
    // Truncates to whole seconds, then splits them: 93784 gives 1 day, 2 hours, 3 minutes and 4
    // seconds.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    text->SetParameter(DAYS, std::to_string(seconds / 86'400));
    text->SetParameter(HOURS, std::to_string(seconds / 3600 % 24));
    text->SetParameter(MINUTES, std::to_string(seconds / 60 % 60));
    text->SetParameter(SECONDS, std::to_string(seconds % 60));
    // The parameters above are refreshed regardless; only the choice of text stops here. With
    // thresholds of 86400 and 3600 seconds, the first text holds until the time left drops below
    // 86400.
    if (left >= _selectedThreshold || left < TimeSpan::zero()) {
        return;
    }
    const TimeLocalizationEntity* chosen = nullptr;
    for (const TimeLocalizationEntity& entity : _localizationEntities) {
        // Entities may come in any order, so all are compared; of equal thresholds the first wins.
        if (entity.Threshold() <= left && (chosen == nullptr || entity.Threshold() > chosen->Threshold())) {
            chosen = &entity;
        }
    }
    // Below the smallest threshold the current term stays and the search repeats next frame.
    if (chosen == nullptr) {
        return;
    }
    _selectedThreshold = chosen->Threshold();
    if (text->Term() != chosen->LocalizedString()) {
        text->SetTerm(chosen->LocalizedString());
    }
}

}  // namespace Dravik::Quests::Timer
