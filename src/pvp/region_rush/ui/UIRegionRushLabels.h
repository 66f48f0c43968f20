// The small labels the region rush screens and the main menu share: the player's place, the
// player's race level, the stage name (a term from the stage's visuals), the stage number and the
// countdown to the next reset. Each reads the race and never changes it.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}
namespace brevok::Store {
class UILocalizedTimerWidget;
}

namespace brevok::RegionRush {
class RegionRushConfigWrapper;
class RegionRushProvider;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

// 1 + the rivals strictly above the player's win streak; follows win streak and rival changes.
// Template field: positionText.
class UIRegionRushPositionInLeaderboardSetter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider) { _regionRushProvider = &provider; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    platform::Ref<platform::Text> _positionText;
    RegionRushProvider* _regionRushProvider = nullptr;
    platform::SubscriptionId _winStreak = 0;
    platform::SubscriptionId _botLevel = 0;
};

// The player's win streak; on a change the level the event carries. Template field: levelText.
class UIRegionRushPlayerLevelSetter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider) { _regionRushProvider = &provider; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Text> _leveText;
    RegionRushProvider* _regionRushProvider = nullptr;
    platform::SubscriptionId _winStreak = 0;
};

// The current stage's name term, set once on start. Template field: localization (a Text).
class UIRegionRushStageNameSetter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config);

protected:
    void Start() override;

private:
    platform::Ref<platform::Text> _localization;
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _configWrapper = nullptr;
};

// The current stage number, set once on start: the term's "VALUE" parameter with useLocalization,
// else the plain number. Template fields: useLocalization, stageText.
class UIRegionRushStageSetter final : public platform::Component {
public:
    static constexpr const char* STAGE_NUMBER = "VALUE";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider) { _regionRushProvider = &provider; }

protected:
    void Start() override;

private:
    bool _useLocalization = false;
    platform::Ref<platform::Text> _stageText;
    RegionRushProvider* _regionRushProvider = nullptr;
};

// The countdown to the next reset, set only once both injected and enabled, and again on every
// NextResetTimeUpdated and StageStarted. Template field: uiTimerWidget.
class UIRegionRushTimer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider);

protected:
    void OnEnable() override;
    void OnDisable() override { _isEnabled = false; }
    void Start() override;
    void OnDestroy() override;

private:
    void SetTime();

    platform::Ref<Store::UILocalizedTimerWidget> _uiTimerWidget;
    RegionRushProvider* _regionRushProvider = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _nextReset = 0;
    platform::SubscriptionId _stageStarted = 0;
};

}  // namespace brevok::RegionRush::UI
