// Owns the level of the current battle. When the campaign's level system announces a level, it
// loads that level's template by key through the keyed asset loader a frame later, and only once the
// template has loaded and read does it replace the current level: LevelUnloaded (when a level was
// there), LevelDestroyed, then the new level is built through the battle's template factory, its
// stage set up for the stage and bot count of the announcement, and LevelLoaded and LevelChanged
// follow. There is no public load operation.
//
// A load that fails (unknown key, broken template, an error while building it) keeps the current
// level when it was not yet replaced: IsLevelLoaded is true again when there is one, the game mode
// goes back to that level's, the failure is logged and LevelLoadFailed says which level it was. Of
// overlapping announcements the last one wins; the answers of earlier ones are dropped (their
// assets released). The new level is never built beside the old one. A level the PvP level system
// announces (when one is bound) is loaded in mode PVP, at stage 0 with up to 7 bots; one the daily
// operations announce, in mode DAILY_OPERATIONS at their stage and bot count. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/assets/AsyncAssetsLoader.h"
#include "battle/levels/ILevelController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Assets;
class FrameLoop;
}  // namespace platform

namespace brevok::Gameplays {

class IDailyOperationsLevelSystem;
class IPvpLevelsSystem;
class LevelConfig;
class LevelInfo;
class LevelSystem;
class LevelTemplateFactory;

// A level announcement whose template did not load, and why.
struct LevelLoadFailure {
    std::string LevelId;
    std::string Key;
    EGameMode GameMode = EGameMode::MAIN_SAGA;
    std::string Reason;
};

class LevelController final : public ILevelController,
                              public platform::di::IInitializable,
                              public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ILevelController>;
    static constexpr int PvpStageIndex = 0;
    static constexpr int PvpMaxBots = 7;

    using Inject = platform::di::Inject<LevelSystem&, LevelTemplateFactory&, platform::Assets&,
                                        platform::FrameLoop&, IPvpLevelsSystem*,
                                        IDailyOperationsLevelSystem*>;
    LevelController(LevelSystem& levelSystem, LevelTemplateFactory& levelFactory, platform::Assets& assets,
                    platform::FrameLoop& loop, IPvpLevelsSystem* pvpLevels = nullptr,
                    IDailyOperationsLevelSystem* dailyLevels = nullptr);
    ~LevelController() override;
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsFirstLoaded() const { return _isFirstLoaded; }
    // False from an announcement until its level is set up (or, after a failed load, until the kept
    // level is current again).
    [[nodiscard]] bool IsLevelLoaded() const { return _isLevelLoaded; }
    [[nodiscard]] EGameMode GameMode() const override { return _gameMode; }
    [[nodiscard]] LevelInfo* CurrentLevel() const override { return _currentLevel.get(); }
    [[nodiscard]] const std::string& CurrentLevelId() const { return _currentLevelId; }

    // The last announcement's level did not load; raised after the failure is logged and the kept
    // level (if any) is current again.
    platform::Event<const LevelLoadFailure&> LevelLoadFailed;

private:
    struct Request {
        std::uint64_t id = 0;
        std::string levelId;
        std::string key;
        EGameMode gameMode = EGameMode::MAIN_SAGA;
        int stageIndex = 0;
        int maxBots = 0;
    };

    void OnCampaignLevelChanged(const LevelConfig& level);
    void OnPvpLevelChanged(const LevelConfig& level);
    void OnDailyOperationsLevelChanged(const LevelConfig& level);
    void RequestLevel(const LevelConfig& level, EGameMode gameMode, int stageIndex, int maxBots);
    void LoadAndInstantiateLevel(const Request& request);
    void OnTemplateLoaded(const Request& request, app::AsyncAssetsLoader::Asset asset);
    void KeepCurrentLevel(const Request& request, const std::string& reason);
    void ReportFailure(const Request& request, const std::string& reason);
    void UnloadCurrentLevel();

    LevelSystem& _levelSystem;
    LevelTemplateFactory& _levelFactory;
    platform::Assets& _assets;
    platform::FrameLoop& _loop;
    IPvpLevelsSystem* _pvpLevels = nullptr;
    platform::SubscriptionId _levelSubscription = 0;
    platform::SubscriptionId _pvpLevelSubscription = 0;
    IDailyOperationsLevelSystem* _dailyLevels = nullptr;
    platform::SubscriptionId _dailyLevelSubscription = 0;
    // Pending frame posts and asset callbacks check it, so none runs after disposal.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::uint64_t _lastRequestId = 0;

    bool _isFirstLoaded = false;
    bool _isLevelLoaded = false;
    std::string _currentLevelId;
    std::unique_ptr<LevelInfo> _currentLevel;
    app::AsyncAssetsLoader::Asset _currentLevelTemplate;
    EGameMode _gameMode = EGameMode::MAIN_SAGA;
    EGameMode _currentLevelGameMode = EGameMode::MAIN_SAGA;
};

}  // namespace brevok::Gameplays
