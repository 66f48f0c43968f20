// The developer's forced level: a master switch, the level config to play (one of the catalogue's)
// and its stage. Off as shipped; the developer panel's levels page edits it. Main thread.
#pragma once

namespace brevok::Gameplays {

class LevelConfig;

struct LevelsDebugConfig {
    bool _isEnabled = false;
    const LevelConfig* _levelConfig = nullptr;
    int _stageIndex = 0;
};

// Answers the level funnel first: while enabled, every level number plays this level and stage.
class LevelsDebugDataProvider {
public:
    explicit LevelsDebugDataProvider(LevelsDebugConfig& config) : _config(config) {}
    virtual ~LevelsDebugDataProvider() = default;
    LevelsDebugDataProvider(const LevelsDebugDataProvider&) = delete;
    LevelsDebugDataProvider& operator=(const LevelsDebugDataProvider&) = delete;

    [[nodiscard]] bool IsEnabled() const { return _config._isEnabled; }
    [[nodiscard]] const Gameplays::LevelConfig* LevelConfig() const { return _config._levelConfig; }
    [[nodiscard]] int StageIndex() const { return _config._stageIndex; }
    // The config the developer page edits.
    [[nodiscard]] LevelsDebugConfig& Config() { return _config; }

private:
    LevelsDebugConfig& _config;
};

}  // namespace brevok::Gameplays
