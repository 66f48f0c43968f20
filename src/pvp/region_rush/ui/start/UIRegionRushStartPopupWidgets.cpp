/*
 * Puts the current stage's art on the start popup each time a show is requested, and sets how its
 * close button looks. Register binds the template fields and Construct hands over the services;
 * OnShowRequested then does the work from both. The three art widgets go through
 * CurrentStageVisuals, so they agree on the stage, and none of them keeps the visuals between
 * shows.
 */
#include "pvp/region_rush/ui/start/UIRegionRushStartPopupWidgets.h"

#include "platform/render/TextStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/ui/RegionRushCanvasGroup.h"
#include "pvp/region_rush/windows/RegionRushTutorialStateService.h"

namespace brevok::RegionRush::UI {

// Reads the stage number on every call, so a widget refreshed after the stage has moved on gets
// the new stage's entry.
const RegionRushStageVisualData& CurrentStageVisuals(RegionRushProvider& provider,
                                                     const RegionRushConfigWrapper& config) {
    return config.GetVisualDataForStage(provider.DataProvider().GetCurrentStageNumber());
}

void UIRegionRushStartPopupCloseButtonWidget::Register(platform::ComponentRegistry& registry,
                                                       platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushStartPopupCloseButtonWidget>(registry,
                                                           "UIRegionRushStartPopupCloseButtonWidget")
        .Field("closeButtonCanvasGroup", &UIRegionRushStartPopupCloseButtonWidget::_closeButtonCanvasGroup);
}

void UIRegionRushStartPopupCloseButtonWidget::OnShowRequested() {
    // Without the service the tutorial counts as not completed, so the close button stays hidden.
    const bool completed =
        _regionRushTutorialStateService != nullptr && _regionRushTutorialStateService->IsTutorialCompleted();
    ShowCanvasGroup(_closeButtonCanvasGroup.Get(), completed);
}

void UIRegionRushStartVisualWidget::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushStartVisualWidget>(registry, "UIRegionRushStartVisualWidget")
        .Field("headerImage", &UIRegionRushStartVisualWidget::_headerImage)
        .Field("textElementsToChangeOutline", &UIRegionRushStartVisualWidget::_textElementsToChangeOutline);
}

// Keeps addresses only, so the provider and the config must outlive the widget.
void UIRegionRushStartVisualWidget::Construct(RegionRushProvider& provider,
                                              const RegionRushConfigWrapper& config) {
    _regionRushProvider = &provider;
    _regionRushConfigWrapper = &config;
}

void UIRegionRushStartVisualWidget::OnShowRequested() {
    // Construct sets both pointers together, so this one check also covers the config. A show
    // request before Construct leaves the template's art as it is.
    if (_regionRushProvider == nullptr) {
        return;
    }
    const RegionRushStageVisualData& visuals =
        CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper);
    if (platform::Image* header = _headerImage.Get()) {
        header->SetSpriteName(visuals.StartHeaderSprite);
    }
    // The stage's title look: its outline colour on every marked label.
    for (auto& label : _textElementsToChangeOutline) {
        if (platform::Text* text = label.Get()) {
            // Works on a copy of the label's own style and changes only the outline colour, so the
            // rest of the style survives the write back.
            platform::TextStyle style = text->Style();
            // StartStageFontMaterial is read as a hex colour here, whatever its name says. If it
            // does not parse, SetStyle is skipped and the label keeps its look.
            if (platform::Color::TryParseHex(visuals.StartStageFontMaterial, style.outlineColor)) {
                text->SetStyle(style);
            }
        }
    }
}

void UIRegionRushChestWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushChestWidget>(registry, "UIRegionRushChestWidget")
        .Field("chestImage", &UIRegionRushChestWidget::_chestImage);
}

void UIRegionRushChestWidget::Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config) {
    _regionRushProvider = &provider;
    _regionRushConfigWrapper = &config;
}

void UIRegionRushChestWidget::OnShowRequested() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // The visuals are looked up only when the template has a chest image to fill.
    if (platform::Image* chest = _chestImage.Get()) {
        chest->SetSpriteName(
            CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper).ClosedChest);
    }
}

void UIRegionRushMapWithBorderWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushMapWithBorderWidget>(registry, "UIRegionRushMapWithBorderWidget")
        .Field("mapImage", &UIRegionRushMapWithBorderWidget::_mapImage);
}

void UIRegionRushMapWithBorderWidget::Construct(RegionRushProvider& provider,
                                                const RegionRushConfigWrapper& config) {
    _regionRushProvider = &provider;
    _regionRushConfigWrapper = &config;
}

// Works like the chest widget: nothing happens before Construct or without a map image, otherwise
// the sprite is set anew on every show request.
void UIRegionRushMapWithBorderWidget::OnShowRequested() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    if (platform::Image* map = _mapImage.Get()) {
        map->SetSpriteName(
            CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper).MapWithBorderSprite);
    }
}

}  // namespace brevok::RegionRush::UI
