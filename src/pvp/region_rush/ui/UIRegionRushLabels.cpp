/*
 * Fills small text labels and a countdown from the region rush provider. Every label receives its
 * provider through Construct and does its first work in Start, which does nothing without a
 * provider. The place, level and timer components also subscribe to race events there and
 * unsubscribe in OnDestroy, while the stage name and stage number are written once. The timer can
 * be filled earlier, as soon as it is both injected and enabled.
 */
#include "pvp/region_rush/ui/UIRegionRushLabels.h"

#include <string>

#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/ui/Text.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"

namespace brevok::RegionRush::UI {

void UIRegionRushPositionInLeaderboardSetter::Register(platform::ComponentRegistry& registry,
                                                       platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushPositionInLeaderboardSetter>(registry,
                                                           "UIRegionRushPositionInLeaderboardSetter")
        .Field("positionText", &UIRegionRushPositionInLeaderboardSetter::_positionText);
}

void UIRegionRushPositionInLeaderboardSetter::Start() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    RegionRushEventsProvider& events = _regionRushProvider->EventsProvider();
    // The level carried by the event is ignored: the place also depends on the rivals, so Refresh
    // reads both again.
    _winStreak = events.WinStreakCountChanged.Subscribe([this](int) { Refresh(); });
    _botLevel = events.BotLevelChanged.Subscribe([this] { Refresh(); });
    // The events report only changes, so the first value has to be written here.
    Refresh();
}

void UIRegionRushPositionInLeaderboardSetter::OnDestroy() {
    // Mirrors the check in Start: without a provider nothing was subscribed.
    if (_regionRushProvider == nullptr) {
        return;
    }
    RegionRushEventsProvider& events = _regionRushProvider->EventsProvider();
    events.WinStreakCountChanged.Unsubscribe(_winStreak);
    events.BotLevelChanged.Unsubscribe(_botLevel);
}

// Needs a provider, which Start guarantees by returning before it subscribes or calls this.
void UIRegionRushPositionInLeaderboardSetter::Refresh() {
    if (platform::Text* text = _positionText.Get()) {
        const int place = RegionRushLeaderboardPositionsService::GetPlayerPositionInLeaderboard(
            _regionRushProvider->GetBotsData(), _regionRushProvider->GetWinStreakLevel());
        text->SetText(std::to_string(place));
    }
}

void UIRegionRushPlayerLevelSetter::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushPlayerLevelSetter>(registry, "UIRegionRushPlayerLevelSetter")
        .Field("levelText", &UIRegionRushPlayerLevelSetter::_leveText);
}

void UIRegionRushPlayerLevelSetter::Start() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // A missing text skips only this first write; the subscription below is still made.
    if (platform::Text* text = _leveText.Get()) {
        text->SetText(std::to_string(_regionRushProvider->GetWinStreakLevel()));
    }
    _winStreak = _regionRushProvider->EventsProvider().WinStreakCountChanged.Subscribe([this](int level) {
        // The text is looked up again on each event rather than captured, so a reference that no
        // longer resolves is skipped.
        if (platform::Text* text = _leveText.Get()) {
            text->SetText(std::to_string(level));
        }
    });
}

void UIRegionRushPlayerLevelSetter::OnDestroy() {
    if (_regionRushProvider != nullptr) {
        _regionRushProvider->EventsProvider().WinStreakCountChanged.Unsubscribe(_winStreak);
    }
}

void UIRegionRushStageNameSetter::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushStageNameSetter>(registry, "UIRegionRushStageNameSetter")
        .Field("localization", &UIRegionRushStageNameSetter::_localization);
}

void UIRegionRushStageNameSetter::Construct(RegionRushProvider& provider,
                                            const RegionRushConfigWrapper& config) {
    _regionRushProvider = &provider;
    _configWrapper = &config;
}

void UIRegionRushStageNameSetter::Start() {
    platform::Text* text = _localization.Get();
    // _configWrapper needs no check of its own, since Construct sets it together with the
    // provider.
    if (text == nullptr || _regionRushProvider == nullptr) {
        return;
    }
    // The same number goes unchanged into the config lookup, so the data provider and the config
    // wrapper must count stages alike.
    const int stageNumber = _regionRushProvider->DataProvider().GetCurrentStageNumber();
    text->SetTerm(_configWrapper->GetVisualDataForStage(stageNumber).LocalizedStageString);
}

void UIRegionRushStageSetter::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushStageSetter>(registry, "UIRegionRushStageSetter")
        .Field("useLocalization", &UIRegionRushStageSetter::_useLocalization)
        .Field("stageText", &UIRegionRushStageSetter::_stageText);
}

void UIRegionRushStageSetter::Start() {
    platform::Text* text = _stageText.Get();
    if (text == nullptr || _regionRushProvider == nullptr) {
        return;
    }
    const std::string number = std::to_string(_regionRushProvider->DataProvider().GetCurrentStageNumber());
    // With localization the term stays on the text and only its "VALUE" parameter is filled; for
    // stage 2 that parameter becomes "2". Without it, "2" replaces the whole text.
    if (_useLocalization) {
        text->SetParameter(STAGE_NUMBER, number);
    } else {
        text->SetText(number);
    }
}

void UIRegionRushTimer::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushTimer>(registry, "UIRegionRushTimer")
        .Field("uiTimerWidget", &UIRegionRushTimer::_uiTimerWidget);
}

// Injection and enabling may come in either order, and whichever comes second sets the time. If
// OnEnable ran first, it found _isInjected false and did nothing, so the call here fills the
// timer.
void UIRegionRushTimer::Construct(RegionRushProvider& provider) {
    _regionRushProvider = &provider;
    _isInjected = true;
    if (_isEnabled) {
        SetTime();
    }
}

// Runs on every enable, so a timer that was hidden picks up the current reset time when it
// returns.
void UIRegionRushTimer::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        SetTime();
    }
}

void UIRegionRushTimer::Start() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    RegionRushEventsProvider& events = _regionRushProvider->EventsProvider();
    // These handlers do not look at _isEnabled, so a reset time that changes while the component
    // is disabled is still passed on.
    _nextReset = events.NextResetTimeUpdated.Subscribe([this] { SetTime(); });
    _stageStarted = events.StageStarted.Subscribe([this] { SetTime(); });
}

void UIRegionRushTimer::OnDestroy() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    RegionRushEventsProvider& events = _regionRushProvider->EventsProvider();
    events.NextResetTimeUpdated.Unsubscribe(_nextReset);
    events.StageStarted.Unsubscribe(_stageStarted);
}

// Reads the provider without a check, so each caller must ensure it is set: Construct has just
// stored it, OnEnable waits for _isInjected, and the event handlers exist only after the check in
// Start.
void UIRegionRushTimer::SetTime() {
    if (Store::UILocalizedTimerWidget* timer = _uiTimerWidget.Get()) {
        timer->SetData(_regionRushProvider->NextResetTime());
    }
}

}  // namespace brevok::RegionRush::UI
