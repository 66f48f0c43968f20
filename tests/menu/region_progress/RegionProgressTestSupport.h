// A headless menu with the region bar bound over a small campaign: level_a holds levels 1 to 10,
// level_b levels 11 to 20 and level_c levels 21 to 25, stage difficulties NORMAL but for every third
// HARD; the "meta" storage switches the bar on from level 1 unless a test says otherwise. Views are
// fakes that journal each step with its time and take the step's duration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../MenuUiFixture.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/region_progress/IRegionProgressView.h"
#include "menu/region_progress/RegionProgressConfigsAssetInstaller.h"
#include "menu/region_progress/RegionProgressController.h"
#include "menu/region_progress/RegionProgressStateStorage.h"
#include "menu/region_progress/RegionProgressSystemAssetInstaller.h"
#include "menu/region_progress/UIRegionProgressViewsContainer.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/UIErrorPopup.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Clock.h"

namespace region_progress_tests {

using brevok::Gameplays::EStageDifficulty;
using brevok::Gameplays::LevelConfig;
using brevok::Gameplays::LevelStageConfig;
using brevok::RegionProgress::IRegionProgressView;
using brevok::RegionProgress::RegionProgressDataContainer;
using EState = brevok::RegionProgress::RegionProgressLevelData::EState;

// The same list serves as both linear and looped stages, so a level looks alike in either funnel.
// With stages = 5 only index 2 is HARD; with 10 it is indices 2, 5 and 8.
inline LevelConfig Level(const std::string& id, int stages) {
    std::vector<LevelStageConfig> list;
    for (int i = 0; i < stages; ++i) {
        list.emplace_back(i % 3 == 2 ? EStageDifficulty::HARD : EStageDifficulty::NORMAL,
                          std::vector<brevok::Gameplays::UpgradeValueData>{}, brevok::Gameplays::BotsStageData{}, "r");
    }
    return LevelConfig(id, "levels/test/" + id, list, list);
}

// One step a fake view was asked for: what, its argument, its duration and when it started.
struct Step {
    std::string what;
    double at = 0.0;
    float duration = 0.0f;
};

// Draws nothing. The steps hold what the controller asked for and when, while drawn and hasBar
// hold the state a test can compare at the end.
class FakeView final : public IRegionProgressView {
public:
    // The clock is kept by reference and must outlive the view.
    explicit FakeView(platform::Clock& clock) : _clock(clock) {}

    [[nodiscard]] bool Exists() const override { return true; }
    void Setup(brevok::RegionProgress::UIRegionProgressBarFactory&,
               brevok::RegionProgress::UIRegionProgressBarLevelFactory&) override {}
    // Journals "show 13" when level 13 is the current entry, "show -11" when the region starting
    // at 11 has no current entry, and "show 0" for empty data.
    void Show(const RegionProgressDataContainer& data) override {
        drawn = data;
        hasBar = true;
        Record(fmt::format("show {}", data.LevelsData().empty() ? 0 : CurrentOrFirst(data)), 0.0f);
    }
    // Not journalled: it clears hasBar alone, and drawn keeps the last data shown.
    void DespawnCurrentProgressBar() override { hasBar = false; }
    platform::Task<> PlayProgressAnimationAsync(float from, float to, float duration,
                                                platform::CancellationToken token) override {
        return Take(fmt::format("fill {} {}", from, to), duration, token);
    }
    platform::Task<> PlayLevelCompletedAsync(int index, float duration, platform::CancellationToken token) override {
        return Take(fmt::format("completed {}", index), duration, token);
    }
    platform::Task<> PlayLevelCurrentAsync(int index, float duration, platform::CancellationToken token) override {
        return Take(fmt::format("current {}", index), duration, token);
    }
    // drawn changes when the swap is requested, not when its time is up, so a cancelled swap still
    // leaves the new data here. The data must hold at least one level, since front() on an empty
    // list is undefined.
    platform::Task<> PlayProgressBarChangeAsync(RegionProgressDataContainer data, float duration,
                                                platform::CancellationToken token) override {
        drawn = data;
        return Take(fmt::format("swap {}", data.LevelsData().front().Level()), duration, token);
    }

    // Drops times and durations, for tests that compare the order of steps alone.
    [[nodiscard]] std::vector<std::string> Whats() const {
        std::vector<std::string> whats;
        for (const Step& step : steps) {
            whats.push_back(step.what);
        }
        return whats;
    }

    std::vector<Step> steps;
    RegionProgressDataContainer drawn;
    bool hasBar = false;

private:
    // The minus sign marks a region without a current level, which keeps it apart from one whose
    // current level is the first. Callers must rule out empty data beforehand, as Show does.
    static int CurrentOrFirst(const RegionProgressDataContainer& data) {
        for (const auto& level : data.LevelsData()) {
            if (level.IsCurrent()) {
                return level.Level();
            }
        }
        return -data.LevelsData().front().Level();
    }
    void Record(std::string what, float duration) {
        steps.push_back({std::move(what), _clock.Time(), duration});
    }
    // The text and the token are taken by value because a coroutine's parameters must survive its
    // suspension; a reference to the caller's temporary string would dangle.
    platform::Task<> Take(std::string what, float duration, platform::CancellationToken token) {
        // Recorded ahead of the wait, so a step that is cancelled midway stays in the journal with
        // its start time and its full planned duration.
        Record(std::move(what), duration);
        co_await platform::Delay(duration, platform::DelayType::Scaled, token);
    }

    platform::Clock& _clock;
};

class RegionProgressFixture : public menu_tests::MenuUiFixture {
protected:
    // Build feeds these same constants into the visual config, so tests can work out expected step
    // times from them instead of repeating numbers.
    static constexpr float ShowDelay = 0.5f;
    static constexpr float HideDelay = 0.25f;
    static constexpr float ProgressBarDuration = 1.0f;
    static constexpr float ChangeProgressBarDuration = 0.8f;
    static constexpr float ChangeLevelStateDuration = 0.4f;

    // Component types must be registered before a template that names them is instantiated, and
    // injectors before one is injected, so this is done ahead of Build.
    RegionProgressFixture() { brevok::RegionProgress::RegisterRegionProgressComponents(_registry, _injectors); }
    // The campaign and level number below go after the container, and the scene objects that hold
    // its services before it.
    ~RegionProgressFixture() override {
        // Walks from the last child to the first, so destroying one does not shift the indices
        // still to be visited. The popup root is spared here.
        for (int i = _canvas.GetGameObject().ChildCount() - 1; i >= 0; --i) {
            platform::GameObject* child = _canvas.GetGameObject().GetChild(i);
            if (child != nullptr && child != _popupRoot && !child->IsDestroyed()) {
                platform::DestroyImmediate(*child);
            }
        }
        // Members of this class are destroyed after this body but before those of the base
        // fixture. Without an explicit Dispose the container would outlive the level system, data
        // and remote values bound into it.
        _container.Dispose();
    }

    // Binds the bar over the campaign; meta holds the remote values ({} keeps the local ones).
    void Build(nlohmann::json meta = {{"region_progress_enabled", true}, {"region_progress_available_from_level", 1}},
               nlohmann::json local = {{"isEnabled", true}, {"availableFromLevel", 1}}) {
        // Each remote value is copied only if its key is present, so a test can leave out one of
        // the two and have just that one fall back to the local config. An empty json has neither
        // key.
        Quenby::RemoteConfigs::RemoteConfigsStorage defaults;
        if (meta.contains("region_progress_enabled")) {
            defaults.BoolElements = {{"region_progress_enabled", meta["region_progress_enabled"].get<bool>()}};
        }
        if (meta.contains("region_progress_available_from_level")) {
            defaults.IntElements = {
                {"region_progress_available_from_level", meta["region_progress_available_from_level"].get<int>()}};
        }
        // Held in a member because the container is given the object itself, which must stay alive
        // until the container is disposed.
        _meta = std::make_unique<Quenby::RemoteConfigs::RemoteConfigStorageManager>("meta", defaults, _states);
        _container.BindInstance(*_meta).WithId("meta");
        _container.BindInstance(_states);
        _container.BindInstance(_levelSystem);
        _container.BindInstance(_data);
        // The same object is bound a second time under its interface, so a level change made
        // through _data is seen by services that ask for either type.
        _container.BindInstance<brevok::Gameplays::ILevelProvider>(_data);
        brevok::RegionProgress::RegionProgressConfigsAssetInstaller(
            brevok::RegionProgress::RegionProgressConfig::Load(local, "test/config"),
            brevok::RegionProgress::RegionProgressVisualConfig::Load(
                {{"showDelay", ShowDelay},
                 {"hideDelay", HideDelay},
                 {"progressBarDuration", ProgressBarDuration},
                 {"changeProgressBarDuration", ChangeProgressBarDuration},
                 {"changeLevelStateDuration", ChangeLevelStateDuration},
                 {"infoPopupShowDuration", 1.5},
                 {"levelContainers",
                  {{{"difficulty", "NORMAL"}, {"template", "ui/menu/region_progress_level_normal"}},
                   {{"difficulty", "HARD"}, {"template", "ui/menu/region_progress_level_hard"}}}}},
                "test/visual"))
            .InstallBindings(_container);
        brevok::RegionProgress::RegionProgressSystemAssetInstaller().InstallBindings(_container);
    }
    void Start() { _container.Start(); }

    // The number moves one step at a time through the controller's own methods. At most one of the
    // two loops does any work, and neither does if the level already matches.
    void SetLevel(int level) {
        while (_data.AbsoluteLevelNum() < level) {
            _data.IncAbsoluteLevelNum();
        }
        while (_data.AbsoluteLevelNum() > level) {
            _data.DecAbsoluteLevelNum();
        }
    }
    // Writes straight to the store under the storage class's key. To act as the level left by an
    // earlier session it has to come before the bar first reads it.
    void Remember(int level) {
        _store.SetInt(brevok::RegionProgress::RegionProgressStateStorage::GetPrefsKey("last_active_level"), level);
    }
    // A result of -1 means that nothing has been stored yet.
    [[nodiscard]] int Remembered() const {
        return _store.GetInt(brevok::RegionProgress::RegionProgressStateStorage::GetPrefsKey("last_active_level"),
                             -1);
    }
    // The view uses the stepper's clock, so journal times follow the frames a test runs. Each fake
    // sits behind its own pointer, so the returned reference and the registered one stay valid
    // when the vector grows.
    FakeView& AddView() {
        _views.push_back(std::make_unique<FakeView>(_stepper.Clock()));
        Resolve<brevok::RegionProgress::UIRegionProgressViewsContainer>().RegisterView(*_views.back());
        return *_views.back();
    }
    // Several windows may share the interface, so the one wanted is picked by its order id. A
    // missing binding ends the test with an exception instead of a null reference.
    brevok::Menu::IOrderedShowWindow& Window() {
        for (auto* window : _container.ResolveAll<brevok::Menu::IOrderedShowWindow>()) {
            if (window->WindowOrderId() == "region_progress") {
                return *window;
            }
        }
        throw std::logic_error("no region_progress window");
    }
    template <class T>
    T& Resolve() {
        return _container.Resolve<T>();
    }
    // Matches on the popup object's name and counts duplicates, so a test can tell one open popup
    // from two.
    [[nodiscard]] int OpenPopupsWith(const char* name) {
        int count = 0;
        for (platform::Popup* popup : OpenPopups()) {
            if (popup->GetGameObject().Name() == name) {
                ++count;
            }
        }
        return count;
    }

    // Declaration order matters here as well: levels and funnels come before the controller that
    // takes them, and the controller before the level system.
    brevok::Gameplays::LevelsContainer _levels{{Level("level_a", 10), Level("level_b", 10), Level("level_c", 5)}};
    brevok::Gameplays::LevelsConfigs _funnels{{"level_a", "level_b", "level_c"}, {}};
    brevok::Gameplays::LevelsFunnelController _funnel{_funnels, _levels, nullptr};
    brevok::Gameplays::LevelSystem _levelSystem{_funnel};
    // Works over the same store that Remember writes to, so the real level and the remembered one
    // live side by side under different keys.
    brevok::Gameplays::GameplayDataController _data{_store};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    std::unique_ptr<Quenby::RemoteConfigs::RemoteConfigStorageManager> _meta;
    std::vector<std::unique_ptr<FakeView>> _views;
};

}  // namespace region_progress_tests
