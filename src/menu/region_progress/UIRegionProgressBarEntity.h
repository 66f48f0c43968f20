// One region bar: a marker per stage laid out across the markers' parent (the first at its left
// edge, the last at its right edge, one alone in the middle), the fill, and the bar's own show and
// hide. The layout width is the markers' parent's width when the bar is made. Template fields:
// canvasGroup (opacity of the whole bar; empty is this node's), levelsParent, progressBarContainer (the part the show
// moves and scales), progressBar (the fill's UIRegionProgressBar), offsetPosition (where the show
// starts from). Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "menu/region_progress/RegionProgressDataContainer.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
}  // namespace platform

namespace brevok::RegionProgress {

class UIRegionProgressBar;
class UIRegionProgressBarLevelFactory;
class UIRegionProgressLevelEntity;

class UIRegionProgressBarEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The x of marker currentIndex of levelsCount across width, centred on 0; 0 for a single marker.
    [[nodiscard]] static float LevelPositionX(float width, int levelsCount, int currentIndex);

    // Rebuilds every marker from data and sets the fill. Throws std::logic_error when a difficulty
    // has no marker template (the markers made so far stay).
    void Setup(const RegionProgressDataContainer& data, UIRegionProgressBarLevelFactory& levelFactory);
    void CreateProgressLevels(const std::vector<RegionProgressLevelData>& levelsData,
                              UIRegionProgressBarLevelFactory& levelFactory);
    [[nodiscard]] glm::vec2 GetLevelPosition(int levelsCount, int currentIndex) const;
    void ClearLevels(UIRegionProgressBarLevelFactory& levelFactory);
    // Opacity 1 or 0 at once.
    void ChangeVisibility(bool isActive);

    platform::Task<> PlayShowAsync(float duration, platform::CancellationToken token);
    platform::Task<> PlayHideAsync(float duration, platform::CancellationToken token);
    platform::Task<> PlayProgressAnimationAsync(float fromProgress, float toProgress, float duration,
                                                platform::CancellationToken token);
    // At once for an index outside the markers or a marker destroyed.
    platform::Task<> PlayLevelCompletedAsync(int index, float duration, platform::CancellationToken token);
    platform::Task<> PlayLevelCurrentAsync(int index, float duration, platform::CancellationToken token);

    [[nodiscard]] const std::vector<platform::Ref<UIRegionProgressLevelEntity>>& LevelEntities() const {
        return _levelEntities;
    }
    [[nodiscard]] float Opacity() const;
    [[nodiscard]] float Progress() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadLayout();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GameObject> _levelsParent;
    platform::Ref<platform::GameObject> _progressBarContainer;
    platform::Ref<UIRegionProgressBar> _progressBar;
    glm::vec2 _offsetPosition{0.0f, -40.0f};
    std::vector<platform::Ref<UIRegionProgressLevelEntity>> _levelEntities;
    float _progressBarWidth = 0.0f;
    bool _isWidthRead = false;
    platform::CancellationTokenSource _destroyed;
};

}  // namespace brevok::RegionProgress
