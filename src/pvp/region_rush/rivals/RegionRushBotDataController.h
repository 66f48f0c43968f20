// Loads, creates and writes the rivals ("region_rush_bot_data"). Loading keeps the saved rivals
// when the text is valid JSON with an "Items" array of the configured count; otherwise (missing,
// empty, not JSON, no array, another count) it logs why and creates new ones. A saved leader or
// colour skin id that names no skin is reported and replaced with the first skin its filter keeps
// that is not the player's colour skin; an empty filter is reported at creation. Creating draws the
// speed leader, the factors and the skins from the race's generator.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace brevok::Pvp {
class INamesGenerator;
}

namespace brevok::RegionRush {

class RegionRushBotDataContainer;
class RegionRushConfigWrapper;
class RegionRushStageController;
class RegionRushEventsProvider;
class RegionRushRandom;
class IRegionRushSkins;

class RegionRushBotDataController final {
public:
    static constexpr const char* Key = "region_rush_bot_data";

    using Inject = platform::di::Inject<platform::ISettingsStore&, RegionRushBotDataContainer&,
                                        const RegionRushConfigWrapper&, const RegionRushStageController&,
                                        Pvp::INamesGenerator&, const IRegionRushSkins&,
                                        RegionRushEventsProvider&, RegionRushRandom&>;
    RegionRushBotDataController(platform::ISettingsStore& store, RegionRushBotDataContainer& container,
                                const RegionRushConfigWrapper& config,
                                const RegionRushStageController& stages, Pvp::INamesGenerator& names,
                                const IRegionRushSkins& skins, RegionRushEventsProvider& events,
                                RegionRushRandom& random);
    RegionRushBotDataController(const RegionRushBotDataController&) = delete;
    RegionRushBotDataController& operator=(const RegionRushBotDataController&) = delete;

    void LoadOrCreateData();
    bool TryLoadData();
    void CreateData();
    // Writes the rivals' text into the store (memory; the next commit takes it).
    void SaveData();
    // SaveData and commit the store: for pause and quit, which come after the app's own flush.
    void CommitData();
    // Deletes the key and empties the container.
    void ClearData();

private:
    void RepairSkins();

    platform::ISettingsStore& _store;
    RegionRushBotDataContainer& _container;
    const RegionRushConfigWrapper& _config;
    const RegionRushStageController& _stages;
    Pvp::INamesGenerator& _names;
    const IRegionRushSkins& _skins;
    RegionRushEventsProvider& _events;
    RegionRushRandom& _random;
    std::vector<std::string> _leaderSkins;
    std::vector<std::string> _colorSkins;
};

}  // namespace brevok::RegionRush
