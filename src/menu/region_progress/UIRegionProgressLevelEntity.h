// One marker of a region bar: the stage's level number on every label, the completed or uncompleted
// look and the current-level highlight, and the pulse that swells the marker and flips its state at
// the peak. Template fields: container (node path; the node the pulse scales), completedCanvasGroup,
// uncompletedCanvasGroup, currentLevelCanvasGroup (node paths of canvas groups), levelTexts (node
// paths of texts), scaleAmount (the pulse's peak scale).
#pragma once

#include <vector>

#include "menu/region_progress/RegionProgressLevelData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Text;
}  // namespace platform

namespace brevok::RegionProgress {

class UIRegionProgressLevelEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Setup(const RegionProgressLevelData& data);
    void ChangeCompletedState(bool isCompleted);
    void ChangIsCurrentLevelState(bool isCurrentLevel);
    // The pulses: duration seconds in all, the state flipping after half of it (completed: the
    // completed look without the highlight; current: the highlight). A cancel, or the marker's
    // destruction, stops the pulse where it stands.
    platform::Task<> SetAsCompletedAsync(float duration, platform::CancellationToken token);
    platform::Task<> SetAsCurrentAsync(float duration, platform::CancellationToken token);

    [[nodiscard]] bool IsCompletedShown() const;
    [[nodiscard]] bool IsCurrentShown() const;

protected:
    void OnDestroy() override;

private:
    platform::Task<> PulseAsync(bool toCompleted, float duration, platform::CancellationToken token);
    static void SetAlpha(const platform::Ref<platform::CanvasGroup>& group, float alpha);

    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::CanvasGroup> _completedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _uncompletedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _currentLevelCanvasGroup;
    std::vector<platform::Ref<platform::Text>> _levelTexts;
    float _scaleAmount = 1.2f;
    platform::CancellationTokenSource _destroyed;
};

}  // namespace brevok::RegionProgress
