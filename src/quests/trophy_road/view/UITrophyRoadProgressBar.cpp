/*
 * Shows a collection's points as a share of the largest threshold on its road. Activate measures
 * that threshold, subscribes to the fake points and sets the bar at once from the real points;
 * each later change plays towards a new fill computed by GetFillAmount. Deactivate ends the
 * subscription and is also the first step of Activate and the whole of OnDestroy.
 */
#include "quests/trophy_road/view/UITrophyRoadProgressBar.h"

#include <algorithm>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ProgressIndicator.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace Dravik::Quests::TrophyRoad {

void UITrophyRoadProgressBar::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITrophyRoadProgressBar>(registry, "UITrophyRoadProgressBar")
        .Field("progressIndicator", &UITrophyRoadProgressBar::_progressIndicator);
}

void UITrophyRoadProgressBar::Construct(TrophyRoadPointsService& trophyRoadPointsService,
                                        TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
                                        QuestPanelCollectionIdContainer& idContainer) {
    _trophyRoadPointsService = &trophyRoadPointsService;
    _trophyRoadRewardsContainer = &trophyRoadRewardsContainer;
    _idContainer = &idContainer;
}

void UITrophyRoadProgressBar::Activate() {
    if (_idContainer == nullptr) {
        return;
    }
    // Drops an earlier subscription first, so activating twice does not leave two callbacks
    // playing the same bar.
    Deactivate();
    const std::string& collectionId = _idContainer->CollectionId();
    // Starting from 0 means an empty road, or one with only negative thresholds, ends with no
    // positive scale.
    _maxPoints = 0;
    for (const TrophyRoadRewardWrapper* wrapper : _trophyRoadRewardsContainer->Get(collectionId)) {
        _maxPoints = std::max(_maxPoints, wrapper->GetPointsToClaim());
    }
    _pointsHandler = &_trophyRoadPointsService->Get(collectionId);
    // The callback captures this component, so the subscription has to end before the component
    // goes.
    _fakePointsSubscription =
        _pointsHandler->FakePointsAmountChanged.Subscribe([this](int points, const std::string&) {
            if (platform::ProgressIndicator* indicator = _progressIndicator.Get()) {
                indicator->Play(GetFillAmount(points));
            }
        });
    if (platform::ProgressIndicator* indicator = _progressIndicator.Get()) {
        indicator->SetValue(GetFillAmount(_pointsHandler->Points()));
    }
}

// With no handler held this only resets fields, so it may run before the first activation or twice
// in a row.
void UITrophyRoadProgressBar::Deactivate() {
    // The holder goes when its collection is disposed; only a live one is unsubscribed.
    if (_pointsHandler != nullptr && _idContainer != nullptr &&
        _trophyRoadPointsService->Has(_idContainer->CollectionId()) &&
        &_trophyRoadPointsService->Get(_idContainer->CollectionId()) == _pointsHandler) {
        _pointsHandler->FakePointsAmountChanged.Unsubscribe(_fakePointsSubscription);
    }
    // Cleared even when nothing was unsubscribed, because a handler the service no longer holds
    // must not be used again.
    _pointsHandler = nullptr;
    _fakePointsSubscription = 0;
}

void UITrophyRoadProgressBar::OnDestroy() {
    Deactivate();
}

float UITrophyRoadProgressBar::GetFillAmount(int points) const {
    // A road without a positive scale has nothing left to fill towards.
    if (_maxPoints <= 0) {
        return 1.0f;
    }
    // With a scale of 200, 50 points give 0.25 and 260 points are held at 1. The casts come before
    // the division, as dividing the integers would turn 50 / 200 into 0.
    return std::clamp(static_cast<float>(points) / static_cast<float>(_maxPoints), 0.0f, 1.0f);
}

}  // namespace Dravik::Quests::TrophyRoad
