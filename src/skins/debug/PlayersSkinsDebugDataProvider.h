// The developer's forced skins per owner: a master switch and one element per owner (the first
// element of an owner counts) with its building, fighter and leader skin and levels. With the
// switch on and the owner's element enabled, the skins manager takes the element's skins in place
// of the owner's own. Off as shipped. Main thread.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "skins/manager/SkinsManager.h"

namespace brevok::Skins {

template <class TSkin>
struct PlayerSkinDebugConfig {
    const TSkin* _skin = nullptr;
    int _skinLevel = 1;

    [[nodiscard]] const TSkin* Skin() const { return _skin; }
    [[nodiscard]] int SkinLevel() const { return _skinLevel; }
};

struct PlayerSkinsDebugConfig {
    bool _isEnabled = false;
    app::PlayerType _owner = app::PlayerType::Neutral;
    PlayerSkinDebugConfig<brevok::Skins::BuildingSkin> _buildingSkinConfig;
    PlayerSkinDebugConfig<brevok::Skins::FighterSkin> _fighterSkinConfig;
    PlayerSkinDebugConfig<brevok::Skins::LeaderSkin> _leaderSkinConfig;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
};

struct PlayersSkinsDebugConfig {
    bool _isEnabled = false;
    std::vector<PlayerSkinsDebugConfig> _skinsDebugConfigs;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    // The first element of owner; null when there is none.
    [[nodiscard]] PlayerSkinsDebugConfig* FindConfig(app::PlayerType owner) {
        for (PlayerSkinsDebugConfig& element : _skinsDebugConfigs) {
            if (element.Owner() == owner) {
                return &element;
            }
        }
        return nullptr;
    }
};

class PlayersSkinsDebugDataProvider {
public:
    PlayersSkinsDebugDataProvider() = default;
    PlayersSkinsDebugDataProvider(const PlayersSkinsDebugDataProvider&) = delete;
    PlayersSkinsDebugDataProvider& operator=(const PlayersSkinsDebugDataProvider&) = delete;

    [[nodiscard]] bool IsEnabled() const { return _config.IsEnabled(); }
    [[nodiscard]] bool IsEnabledForPlayer(app::PlayerType owner) {
        const PlayerSkinsDebugConfig* element = _config.FindConfig(owner);
        return IsEnabled() && element != nullptr && element->IsEnabled();
    }
    // The element's skins (a missing skin keeps the owner's own) with true; otherwise a copy of the
    // owner's model with false.
    [[nodiscard]] bool TryCreateDebugSkinsData(app::PlayerType owner, const PlayerSkinsModel& model,
                                               PlayerSkinsModel& debugModel) {
        debugModel = model;
        if (!IsEnabledForPlayer(owner)) {
            return false;
        }
        const PlayerSkinsDebugConfig& element = *_config.FindConfig(owner);
        if (element._buildingSkinConfig.Skin() != nullptr) {
            debugModel.BuildingSkin = element._buildingSkinConfig.Skin();
            debugModel.BuildingSkinLevel = element._buildingSkinConfig.SkinLevel();
        }
        if (element._fighterSkinConfig.Skin() != nullptr) {
            debugModel.FighterSkin = element._fighterSkinConfig.Skin();
            debugModel.FighterSkinLevel = element._fighterSkinConfig.SkinLevel();
        }
        if (element._leaderSkinConfig.Skin() != nullptr) {
            debugModel.LeaderSkin = element._leaderSkinConfig.Skin();
            debugModel.LeaderSkinLevel = element._leaderSkinConfig.SkinLevel();
        }
        return true;
    }
    [[nodiscard]] PlayersSkinsDebugConfig& Config() { return _config; }

private:
    PlayersSkinsDebugConfig _config;
};

}  // namespace brevok::Skins
