// The tooltip of a locked trophy-road reward: a tap on a LOCKED marker shows one tooltip beside it
// with a line for every answer of every collector for every item of the reward, items in order and
// collectors in binding order (shown even when no line is found). Taps on other rewards show
// nothing. TrophyRoadTooltipParams holds the tooltip's placement and timing. Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"

namespace Dravik::Tooltips {
class TooltipSystem;
}
namespace Dravik::Quests::TrophyRoad {
class TrophyRoadRewardClickController;
class TrophyRoadRewardWrapper;
class UITrophyRoadRewardEntity;
}  // namespace Dravik::Quests::TrophyRoad

namespace Dravik::Quests::Tooltips {

class ITrophyRewardTooltipDataCollector;

struct TrophyRoadTooltipParams {
    float _screenBorderMargin = 50.0f;
    float _stepDuration = 0.2f;
    glm::vec2 _targetPosition{0.0f, 0.0f};
    float _showDelay = 0.0f;
    float _hideDelay = 2.0f;

    [[nodiscard]] float ScreenBorderMargin() const { return _screenBorderMargin; }
    [[nodiscard]] float StepDuration() const { return _stepDuration; }
    [[nodiscard]] glm::vec2 TargetPosition() const { return _targetPosition; }
    [[nodiscard]] float ShowDelay() const { return _showDelay; }
    [[nodiscard]] float HideDelay() const { return _hideDelay; }
};

class TrophyRoadTooltipInvoker final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<TrophyRoad::TrophyRoadRewardClickController&, Dravik::Tooltips::TooltipSystem&,
                             const TrophyRoadTooltipParams&, std::vector<ITrophyRewardTooltipDataCollector*>>;

    TrophyRoadTooltipInvoker(TrophyRoad::TrophyRoadRewardClickController& clickController,
                             Dravik::Tooltips::TooltipSystem& tooltipSystem,
                             const TrophyRoadTooltipParams& params,
                             std::vector<ITrophyRewardTooltipDataCollector*> collectors)
        : _clickController(clickController),
          _tooltipSystem(tooltipSystem),
          _params(params),
          _collectors(std::move(collectors)) {}
    TrophyRoadTooltipInvoker(const TrophyRoadTooltipInvoker&) = delete;
    TrophyRoadTooltipInvoker& operator=(const TrophyRoadTooltipInvoker&) = delete;

    // Listens to taps on shown rewards.
    void Initialize() override;
    void Dispose() override;

private:
    void OnClicked(TrophyRoad::UITrophyRoadRewardEntity& entity,
                   TrophyRoad::TrophyRoadRewardWrapper& wrapper);

    TrophyRoad::TrophyRoadRewardClickController& _clickController;
    Dravik::Tooltips::TooltipSystem& _tooltipSystem;
    const TrophyRoadTooltipParams& _params;
    std::vector<ITrophyRewardTooltipDataCollector*> _collectors;
    platform::SubscriptionId _clickSubscription = 0;
};

// A tooltip module: binds collectors of its item kinds.
class BaseTrophyRoadRewardTooltipAssetInstaller {
public:
    virtual ~BaseTrophyRoadRewardTooltipAssetInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace Dravik::Quests::Tooltips
