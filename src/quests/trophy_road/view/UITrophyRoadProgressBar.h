// The trophy bar of a quest panel: filled with the collection's displayed points against the
// road's largest effective threshold (taken at activation), jumping to the real points when the
// panel is activated and animating with every change of the displayed points. A road without a
// positive scale shows the bar full. Template fields: "progressIndicator". Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/library/panel/UIBaseQuestPanelWidget.h"

namespace platform {
class ComponentRegistry;
class ProgressIndicator;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {
class QuestPanelCollectionIdContainer;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadPointsHandler;
class TrophyRoadPointsService;
class TrophyRoadRewardsContainer;

class UITrophyRoadProgressBar final : public UIBaseQuestPanelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(TrophyRoadPointsService& trophyRoadPointsService,
                   TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
                   QuestPanelCollectionIdContainer& idContainer);

    // Takes the scale, listens to the displayed points and jumps to the real points.
    void Activate() override;
    void Deactivate() override;

    // points ÷ the scale, clamped to 0..1; 1 when the scale is 0 or below.
    [[nodiscard]] float GetFillAmount(int points) const;
    [[nodiscard]] int MaxPoints() const { return _maxPoints; }

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::ProgressIndicator> _progressIndicator;
    TrophyRoadPointsService* _trophyRoadPointsService = nullptr;
    TrophyRoadRewardsContainer* _trophyRoadRewardsContainer = nullptr;
    QuestPanelCollectionIdContainer* _idContainer = nullptr;
    TrophyRoadPointsHandler* _pointsHandler = nullptr;
    platform::SubscriptionId _fakePointsSubscription = 0;
    int _maxPoints = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
