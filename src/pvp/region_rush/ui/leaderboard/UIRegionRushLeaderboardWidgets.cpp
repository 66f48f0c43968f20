/*
 * Paints the current stage's look and fills the reward and racer lists each time the leaderboard
 * popup starts to show. The widgets share one pattern: Register binds template fields by name,
 * Construct stores the injected services, and OnShowRequested reads the present race state and
 * pushes it into images, texts and child components. Nothing is cached between shows, so a stage
 * change appears on the next show. The reward tooltip button differs: it works from a click
 * subscription made in Awake and asks for the rewards at the moment of the press. Template
 * references may be unset, so each one is tested before use.
 */
#include "pvp/region_rush/ui/leaderboard/UIRegionRushLeaderboardWidgets.h"

#include <string>

#include "menu/ui_kit/TooltipData.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/ui/start/UIRegionRushStartPopupWidgets.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::RegionRush::UI {

namespace {

// The dynamic_cast gives null both for a null skin and for a skin of another type, so one test
// covers both and the caller gets an empty string. Callers can pass a lookup result straight in
// without testing it first.
std::string SkinSprite(const Quenby::SkinSystem::Skin* skin) {
    const auto* brevokSkin = dynamic_cast<const Skins::BrevokSkin*>(skin);
    return brevokSkin != nullptr ? Inventory::UIBaseInventoryItemWidget::ImagePath(brevokSkin->Sprite())
                                 : std::string();
}

}  // namespace

// Both pointers are set together, so the derived widgets test only _regionRushProvider before they
// dereference both. Keep it that way: setting the provider without the config would break every
// derived OnShowRequested. The widget does not own either object, so both must outlive it.
void UIRegionRushStageLookWidget::Construct(RegionRushProvider& provider,
                                            const RegionRushConfigWrapper& config) {
    _regionRushProvider = &provider;
    _regionRushConfigWrapper = &config;
}

void UIRegionRushLeaderboardBackgroundWidget::Register(platform::ComponentRegistry& registry,
                                                       platform::di::ComponentInjectors& injectors) {
    // The injectors register the widget together with its Construct dependencies, while Field ties
    // a template's field name to a member. The strings must match the templates, so renaming a
    // member is harmless but changing a string is not.
    injectors
        .Register<UIRegionRushLeaderboardBackgroundWidget>(registry,
                                                           "UIRegionRushLeaderboardBackgroundWidget")
        .Field("backgroundImage", &UIRegionRushLeaderboardBackgroundWidget::_backgroundImage);
}

// The colour is looked up again on each show because the current stage may have moved on since the
// last one. Without a provider the image keeps its template colour.
void UIRegionRushLeaderboardBackgroundWidget::OnShowRequested() {
    platform::Image* image = _backgroundImage.Get();
    if (image != nullptr && _regionRushProvider != nullptr) {
        image->SetColor(
            CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper).BackgroundLeaderboardColor);
    }
}

void UIRegionRushMapWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushMapWidget>(registry, "UIRegionRushMapWidget")
        .Field("mapImage", &UIRegionRushMapWidget::_mapImage);
}

void UIRegionRushMapWidget::OnShowRequested() {
    platform::Image* image = _mapImage.Get();
    if (image != nullptr && _regionRushProvider != nullptr) {
        image->SetSpriteName(CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper).MapSprite);
    }
}

void UIRegionRushLeaderboardRoad::Register(platform::ComponentRegistry& registry) {
    // A road has no Construct and needs no services, so it goes straight into the registry. Its
    // colours arrive through Apply from the track widget.
    registry.Register<UIRegionRushLeaderboardRoad>("UIRegionRushLeaderboardRoad")
        .Field("useFade", &UIRegionRushLeaderboardRoad::_useFade)
        .Field("fadeCanvasGroup", &UIRegionRushLeaderboardRoad::_fadeCanvasGroup)
        .Field("fadeImage", &UIRegionRushLeaderboardRoad::_fadeImage)
        .Field("roadMarksImage", &UIRegionRushLeaderboardRoad::_roadMarksImage);
}

// The three parts are independent, and a missing one does not stop the others. The fade image is
// tinted even when _useFade is off; the group's alpha of 0 then hides it, so the flag alone
// decides whether the fade is seen.
void UIRegionRushLeaderboardRoad::Apply(platform::Color fade, platform::Color marks) {
    if (platform::Image* image = _fadeImage.Get()) {
        image->SetColor(fade);
    }
    if (platform::Image* image = _roadMarksImage.Get()) {
        image->SetColor(marks);
    }
    if (platform::CanvasGroup* group = _fadeCanvasGroup.Get()) {
        group->SetAlpha(_useFade ? 1.0f : 0.0f);
    }
}

void UIRegionRushLeaderboardTrackWidget::Register(platform::ComponentRegistry& registry,
                                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushLeaderboardTrackWidget>(registry, "UIRegionRushLeaderboardTrackWidget")
        .Field("roads", &UIRegionRushLeaderboardTrackWidget::_roads);
}

void UIRegionRushLeaderboardTrackWidget::OnShowRequested() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // The visuals are fetched once and held by reference for the whole loop, so all lanes get the
    // same pair of colours.
    const RegionRushStageVisualData& visuals =
        CurrentStageVisuals(*_regionRushProvider, *_regionRushConfigWrapper);
    for (auto& road : _roads) {
        if (UIRegionRushLeaderboardRoad* target = road.Get()) {
            target->Apply(visuals.RoadFadeColor, visuals.RoadMarksColor);
        }
    }
}

void UIRegionRushLeaderboardDescriptionWidget::Register(platform::ComponentRegistry& registry,
                                                        platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardDescriptionWidget>(registry,
                                                            "UIRegionRushLeaderboardDescriptionWidget")
        .Field("localizationParamsManager",
               &UIRegionRushLeaderboardDescriptionWidget::_localizationParamsManager);
}

// Only the parameter is replaced, not the whole text, so the wording around the number stays with
// the term. A stage of 15 levels sets LEVEL to "15".
void UIRegionRushLeaderboardDescriptionWidget::OnShowRequested() {
    platform::Text* text = _localizationParamsManager.Get();
    if (text != nullptr && _regionRushProvider != nullptr) {
        text->SetParameter(LEVEL, std::to_string(_regionRushProvider->GetCurrentStageData().LevelsInStage));
    }
}

void UIRegionRushLeaderboardTooltipsFillerWidget::Register(platform::ComponentRegistry& registry,
                                                           platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardTooltipsFillerWidget>(registry,
                                                               "UIRegionRushLeaderboardTooltipsFillerWidget")
        .Field("tooltipEntities", &UIRegionRushLeaderboardTooltipsFillerWidget::_tooltipEntities);
}

void UIRegionRushLeaderboardTooltipsFillerWidget::OnShowRequested() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // Rewards and template entries are paired by index. With 2 rewards and 4 entries, entries 0
    // and 1 are shown and filled while 2 and 3 are switched off; with 6 rewards and 4 entries, the
    // last two rewards have no place and are not shown.
    const std::vector<Dravik::Tooltips::TooltipData> entries = _regionRushProvider->GetStageTooltipRewards();
    for (std::size_t i = 0; i < _tooltipEntities.size(); ++i) {
        Dravik::Tooltips::UITooltipEntity* entity = _tooltipEntities[i].Get();
        // An unset entry still uses up its index, so the rewards after it stay in their own places
        // instead of shifting by one.
        if (entity == nullptr) {
            continue;
        }
        entity->GetGameObject().SetActive(i < entries.size());
        // This test guards entries[i]: the loop runs over the template's entries, which may
        // outnumber the rewards.
        if (i < entries.size()) {
            entity->SetData(entries[i]);
        }
    }
}

// Switches off every entry, including those already hidden, so the popup leaves none active behind
// it. The next OnShowRequested sets each entry's state afresh.
void UIRegionRushLeaderboardTooltipsFillerWidget::OnHidden() {
    for (auto& entry : _tooltipEntities) {
        if (Dravik::Tooltips::UITooltipEntity* entity = entry.Get()) {
            entity->GetGameObject().SetActive(false);
        }
    }
}

void UIRegionRushLeaderboardRewardTooltipInvoker::Register(platform::ComponentRegistry& registry,
                                                           platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardRewardTooltipInvoker>(registry,
                                                               "UIRegionRushLeaderboardRewardTooltipInvoker")
        .Field("button", &UIRegionRushLeaderboardRewardTooltipInvoker::_button)
        .Field("targetRectTransform", &UIRegionRushLeaderboardRewardTooltipInvoker::_targetRectTransform)
        .Field("screenBorderMargin", &UIRegionRushLeaderboardRewardTooltipInvoker::_screenBorderMargin)
        .Field("stepDuration", &UIRegionRushLeaderboardRewardTooltipInvoker::_stepDuration)
        .Field("targetPosition", &UIRegionRushLeaderboardRewardTooltipInvoker::_targetPosition)
        .Field("showDelay", &UIRegionRushLeaderboardRewardTooltipInvoker::_showDelay)
        .Field("hideDelay", &UIRegionRushLeaderboardRewardTooltipInvoker::_hideDelay);
}

void UIRegionRushLeaderboardRewardTooltipInvoker::Construct(Dravik::Tooltips::TooltipSystem& tooltips,
                                                            RegionRushProvider& provider) {
    _tooltipSystem = &tooltips;
    _regionRushProvider = &provider;
}

void UIRegionRushLeaderboardRewardTooltipInvoker::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // The services are tested at the press and not in Awake, so the subscription does not
            // depend on Construct having run first. A press without them does nothing.
            if (_tooltipSystem == nullptr || _regionRushProvider == nullptr) {
                return;
            }
            // The parameters are built anew for each press, so the target and the timings are
            // those the fields hold at that moment. The rewards go in separately, as the list of
            // entries for the tooltip.
            Dravik::Tooltips::TooltipParams params(_targetRectTransform.Get(), _targetPosition,
                                                   _screenBorderMargin, _stepDuration, _showDelay, _hideDelay,
                                                   std::string(), {});
            _tooltipSystem->ShowTooltip(params, _regionRushProvider->GetStageTooltipRewards());
        });
    }
}

// The click handler captures this, so it has to be removed before the component goes away;
// otherwise a later press would run on a destroyed object.
void UIRegionRushLeaderboardRewardTooltipInvoker::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIRegionRushStaticLeaderboardUnit::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushStaticLeaderboardUnit>("UIRegionRushStaticLeaderboardUnit")
        .Field("leaderIcon", &UIRegionRushStaticLeaderboardUnit::_leaderIcon)
        .Field("nickNameText", &UIRegionRushStaticLeaderboardUnit::_nickNameText);
}

// Either part may be missing, and the other is still set. The strings are applied as given,
// including an empty sprite name from SkinSprite.
void UIRegionRushStaticLeaderboardUnit::Set(const std::string& sprite, const std::string& name) {
    if (platform::Image* icon = _leaderIcon.Get()) {
        icon->SetSpriteName(sprite);
    }
    if (platform::Text* text = _nickNameText.Get()) {
        text->SetText(name);
    }
}

void UIRegionRushStaticLeaderboardWidget::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushStaticLeaderboardWidget>(registry, "UIRegionRushStaticLeaderboardWidget")
        .Field("staticLeaderboardUnits", &UIRegionRushStaticLeaderboardWidget::_staticLeaderboardUnits)
        .Field("staticLeaderboardPlayerUnit",
               &UIRegionRushStaticLeaderboardWidget::_staticLeaderboardPlayerUnit);
}

void UIRegionRushStaticLeaderboardWidget::Construct(RegionRushProvider& provider,
                                                    Quenby::SkinSystem::SkinSystem& skins,
                                                    Pvp::PvpPlayerDataController& player) {
    _regionRushProvider = &provider;
    _skinSystem = &skins;
    _playerDataController = &player;
}

void UIRegionRushStaticLeaderboardWidget::OnShowRequested() {
    // Construct sets the provider, the skin system and the player data together, so this one test
    // stands for all three.
    if (_regionRushProvider == nullptr) {
        return;
    }
    // Rivals take units in the order GetBotsData returns them. With 4 rivals and 3 units the loop
    // stops before the fourth; with 2 rivals and 3 units the third unit is left untouched.
    std::size_t unit = 0;
    for (const auto& bot : _regionRushProvider->GetBotsData()) {
        if (unit >= _staticLeaderboardUnits.size()) {
            break;
        }
        if (UIRegionRushStaticLeaderboardUnit* target = _staticLeaderboardUnits[unit].Get()) {
            target->Set(SkinSprite(_skinSystem->TryGetSkinById(bot->LeaderSkinId())), bot->Name());
        }
        // The index advances even when the unit's reference is unset, which keeps the i-th rival
        // on the i-th unit.
        ++unit;
    }
    // The player is not part of the rivals' list and has a unit of their own, so this runs however
    // the loop ended. The sprite comes from the leader skin selected now, not from a skin id as
    // for the rivals.
    if (UIRegionRushStaticLeaderboardUnit* player = _staticLeaderboardPlayerUnit.Get()) {
        player->Set(SkinSprite(_skinSystem->GetCurrent(Quenby::SkinSystem::SkinType::Leader)),
                    _playerDataController->Nickname());
    }
}

}  // namespace brevok::RegionRush::UI
