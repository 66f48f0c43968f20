/*
 * Turns level announcements from the campaign, PvP and daily operations into one loaded level at a
 * time. An announcement becomes a numbered request, waits for the loop's Update phase, loads its
 * template asynchronously and is swapped in by OnTemplateLoaded. After both waits the request's
 * number is compared with the latest one, so only the newest announcement takes effect. The old
 * level stays until the new template has loaded and been read, and failures go out through
 * LevelLoadFailed. Initialize opens the subscriptions; Dispose closes them and silences callbacks
 * still pending.
 */
#include "battle/levels/LevelController.h"

#include <exception>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "battle/progress/IPvpLevelsSystem.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {

LevelController::LevelController(LevelSystem& levelSystem, LevelTemplateFactory& levelFactory,
                                 platform::Assets& assets, platform::FrameLoop& loop,
                                 IPvpLevelsSystem* pvpLevels, IDailyOperationsLevelSystem* dailyLevels)
    : _levelSystem(levelSystem),
      _levelFactory(levelFactory),
      _assets(assets),
      _loop(loop),
      _pvpLevels(pvpLevels),
      _dailyLevels(dailyLevels) {}

// Posted and loading callbacks hold only a weak pointer to this flag, so they can test it without
// touching the destroyed controller.
LevelController::~LevelController() {
    *_alive = false;
}

void LevelController::Initialize() {
    _levelSubscription = _levelSystem.LevelChanged.Subscribe(
        [this](const LevelConfig& level) { OnCampaignLevelChanged(level); });
    // The PvP and daily systems are optional; without one, its mode is simply never requested.
    if (_pvpLevels != nullptr) {
        _pvpLevelSubscription = _pvpLevels->LevelChanged.Subscribe(
            [this](const LevelConfig& level) { OnPvpLevelChanged(level); });
    }
    if (_dailyLevels != nullptr) {
        _dailyLevelSubscription = _dailyLevels->LevelChanged.Subscribe(
            [this](const LevelConfig& level) { OnDailyOperationsLevelChanged(level); });
    }
}

// The flag drops before anything is torn down, so a callback that is still pending finds it false
// and does nothing.
void LevelController::Dispose() {
    *_alive = false;
    _levelSystem.LevelChanged.Unsubscribe(_levelSubscription);
    _levelSubscription = 0;
    if (_pvpLevels != nullptr) {
        _pvpLevels->LevelChanged.Unsubscribe(_pvpLevelSubscription);
    }
    _pvpLevelSubscription = 0;
    if (_dailyLevels != nullptr) {
        _dailyLevels->LevelChanged.Unsubscribe(_dailyLevelSubscription);
    }
    _dailyLevelSubscription = 0;
    // The level goes quietly: its listeners are being disposed too, and its impacts must go before
    // the stats service does.
    _currentLevel.reset();
    // The template is given back only after the level built from it is gone; UnloadCurrentLevel
    // and the failure path keep the same order.
    app::AsyncAssetsLoader::UnloadAsset(_assets, &_currentLevelTemplate);
}

void LevelController::OnCampaignLevelChanged(const LevelConfig& level) {
    // Stage and bot limit are read at the moment of the announcement, so the level system must
    // have settled its stage before it raises LevelChanged.
    RequestLevel(level, EGameMode::MAIN_SAGA, _levelSystem.StageIndex(),
                 _levelSystem.LevelStageConfig().Bots().MaxCount);
}

void LevelController::OnPvpLevelChanged(const LevelConfig& level) {
    RequestLevel(level, EGameMode::PVP, PvpStageIndex, PvpMaxBots);
}

void LevelController::OnDailyOperationsLevelChanged(const LevelConfig& level) {
    // No null check is needed: this handler is subscribed only when the daily system exists.
    RequestLevel(level, EGameMode::DAILY_OPERATIONS, _dailyLevels->StageIndex(), _dailyLevels->MaxBotsCount());
}

void LevelController::RequestLevel(const LevelConfig& level, EGameMode gameMode, int stageIndex,
                                   int maxBots) {
    _gameMode = gameMode;
    // The mode changes and the loaded flag drops at once, while the previous level object still
    // exists until the swap. KeepCurrentLevel puts both back if the template fails.
    _isLevelLoaded = false;
    // The increment makes every earlier request stale. If two announcements in one frame get ids 5
    // and 6, both posts run, but 5 no longer equals _lastRequestId, so only 6 starts a load.
    Request request{++_lastRequestId, level.Id(), level.LevelObjectReference(),
                    gameMode,         stageIndex, maxBots};
    std::weak_ptr<bool> alive = _alive;
    _loop.Post(platform::FramePhase::Update, [this, alive, request] {
        const auto live = alive.lock();
        if (live && *live && request.id == _lastRequestId) {
            LoadAndInstantiateLevel(request);
        }
    });
}

void LevelController::LoadAndInstantiateLevel(const Request& request) {
    std::weak_ptr<bool> alive = _alive;
    app::AsyncAssetsLoader::LoadAssetAsync(_assets, request.key,
                                           [this, alive, request](bool, app::AsyncAssetsLoader::Asset asset) {
                                               // Checked again because a newer announcement or
                                               // Dispose may have come during the load. With the
                                               // controller gone not even _assets may be used,
                                               // since it is reached through this.
                                               const auto live = alive.lock();
                                               if (!live || !*live || request.id != _lastRequestId) {
                                                   // A later announcement won; this answer only gives its
                                                   // asset back.
                                                   if (live && *live) {
                                                       app::AsyncAssetsLoader::UnloadAsset(_assets, asset);
                                                   }
                                                   return;
                                               }
                                               OnTemplateLoaded(request, std::move(asset));
                                           });
}

void LevelController::OnTemplateLoaded(const Request& request, app::AsyncAssetsLoader::Asset asset) {
    if (!asset) {
        KeepCurrentLevel(request, "no level template \"" + request.key + "\"");
        return;
    }
    LevelTemplate level;
    // Loading and reading are both checked before UnloadCurrentLevel, so a missing or unreadable
    // template never costs the player the running level.
    if (!LevelTemplate::Load(asset->Json(), request.key, level)) {
        app::AsyncAssetsLoader::UnloadAsset(_assets, asset);
        KeepCurrentLevel(request, "the level template \"" + request.key + "\" does not read");
        return;
    }
    UnloadCurrentLevel();
    // The old level is already gone here, so an exception from building the level or setting its
    // stage leaves none loaded: the partial level, its template and its id are all cleared, and
    // the loaded flag keeps the false that RequestLevel gave it.
    try {
        _currentLevelId = request.levelId;
        _currentLevelTemplate = std::move(asset);
        _currentLevel = _levelFactory.Instantiate(level);
        int stageIndex = request.stageIndex;
        _currentLevel->ChangeCurrentStage(stageIndex, request.maxBots);
    } catch (const std::exception& error) {
        platform::Log::Error("LevelController", "LoadAndInstantiateLevel", "levelId=" + request.levelId);
        platform::Log::Error("LevelController", "LoadAndInstantiateLevel", error.what());
        _currentLevel.reset();
        app::AsyncAssetsLoader::UnloadAsset(_assets, &_currentLevelTemplate);
        _currentLevelId.clear();
        ReportFailure(request, error.what());
        return;
    }
    // Recorded only on success, which makes it the mode KeepCurrentLevel can return to. The state
    // is complete before the events, so a listener that queries the controller sees the new level.
    _currentLevelGameMode = request.gameMode;
    _isFirstLoaded = true;
    _isLevelLoaded = true;
    LevelLoaded.Invoke(*_currentLevel);
    LevelChanged.Invoke(_currentLevelId, *_currentLevel);
}

void LevelController::KeepCurrentLevel(const Request& request, const std::string& reason) {
    platform::Log::Error("LevelController", "LoadAndInstantiateLevel", "levelId=" + request.levelId);
    platform::Log::Error("LevelController", "LoadAndInstantiateLevel",
                         reason + (_currentLevel ? "; the current level \"" + _currentLevelId + "\" stays"
                                                 : "; no level is loaded"));
    // Example: a campaign level is running and a PvP template is missing. RequestLevel had set PVP
    // and not loaded; this restores MAIN_SAGA and loaded. With no level present the flag stays
    // false.
    _gameMode = _currentLevelGameMode;
    _isLevelLoaded = _currentLevel != nullptr;
    ReportFailure(request, reason);
}

// Both callers call this last, so listeners find the controller's state already settled.
void LevelController::ReportFailure(const Request& request, const std::string& reason) {
    LevelLoadFailed.Invoke(LevelLoadFailure{request.levelId, request.key, request.gameMode, reason});
}

void LevelController::UnloadCurrentLevel() {
    if (_currentLevel) {
        // Listeners receive the level by reference, so the event has to come before the reset.
        LevelUnloaded.Invoke(_currentLevelId, *_currentLevel);
        _currentLevel.reset();
    }
    app::AsyncAssetsLoader::UnloadAsset(_assets, &_currentLevelTemplate);
    // The fighter groups clear on LevelDestroyed.
    LevelDestroyed.Invoke();
}

}  // namespace brevok::Gameplays
