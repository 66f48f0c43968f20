// The start popup's parts, each refreshed on every show request: the close button's look (shown
// only once the first started stage has ended), the stage's header art and title outline, its
// closed chest and its map with border.
#pragma once

#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
namespace brevok::RegionRush {
class RegionRushConfigWrapper;
class RegionRushProvider;
class RegionRushTutorialStateService;
struct RegionRushStageVisualData;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

// The visual entry of the current stage.
const RegionRushStageVisualData& CurrentStageVisuals(RegionRushProvider& provider,
                                                     const RegionRushConfigWrapper& config);

// Template field: closeButtonCanvasGroup.
class UIRegionRushStartPopupCloseButtonWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushTutorialStateService& tutorial) { _regionRushTutorialStateService = &tutorial; }
    void OnShowRequested() override;

private:
    platform::Ref<platform::CanvasGroup> _closeButtonCanvasGroup;
    RegionRushTutorialStateService* _regionRushTutorialStateService = nullptr;
};

// Template fields: headerImage, textElementsToChangeOutline.
class UIRegionRushStartVisualWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config);
    void OnShowRequested() override;

private:
    platform::Ref<platform::Image> _headerImage;
    std::vector<platform::Ref<platform::Text>> _textElementsToChangeOutline;
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
};

// Template field: chestImage.
class UIRegionRushChestWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config);
    void OnShowRequested() override;

private:
    platform::Ref<platform::Image> _chestImage;
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
};

// Template field: mapImage.
class UIRegionRushMapWithBorderWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config);
    void OnShowRequested() override;

private:
    platform::Ref<platform::Image> _mapImage;
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
};

}  // namespace brevok::RegionRush::UI
