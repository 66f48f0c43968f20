// Makes battle levels from level templates: loads the template by key through the keyed asset
// loader, reads it (LevelTemplate) and builds its stages and buildings with the battle's services,
// so every building gets the stats, the event bus and the clock it needs. The level is handed to
// the caller, who owns it (the level controller) and sets up its stage. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Inject.h"

namespace platform {
class Assets;
}  // namespace platform

namespace brevok::Gameplays {

class BattleClock;
class BattleRandom;
class BattleStepEvents;
class BuildingsEventsBus;
class IBuildingViewsFactory;
class IUpgradesController;
class LevelInfo;
struct LevelTemplate;
class StatsController;

class LevelTemplateFactory final {
public:
    using Inject =
        platform::di::Inject<platform::Assets&, StatsController&, BuildingsEventsBus&, BattleClock&,
                             BattleRandom&, IUpgradesController*, BattleStepEvents*, IBuildingViewsFactory*>;
    LevelTemplateFactory(platform::Assets& assets, StatsController& stats,
                         BuildingsEventsBus& buildingsEvents, BattleClock& clock, BattleRandom& random,
                         IUpgradesController* upgrades, BattleStepEvents* stepEvents,
                         IBuildingViewsFactory* views = nullptr);
    LevelTemplateFactory(const LevelTemplateFactory&) = delete;
    LevelTemplateFactory& operator=(const LevelTemplateFactory&) = delete;

    // Loads the template of key and calls back in a later frame with the level, or null when the key
    // is unknown or the template is broken (logged). The asset is released once read.
    void LoadAsync(std::string key, std::function<void(std::unique_ptr<LevelInfo>)> callback);
    // Builds a level from a template already read; every building is started and the step events
    // get room for the level's records.
    [[nodiscard]] std::unique_ptr<LevelInfo> Instantiate(const LevelTemplate& level);

private:
    platform::Assets& _assets;
    StatsController& _statsController;
    BuildingsEventsBus& _buildingsEvents;
    BattleClock& _clock;
    BattleRandom& _random;
    IUpgradesController* _upgradesController = nullptr;
    BattleStepEvents* _stepEvents = nullptr;
    IBuildingViewsFactory* _views = nullptr;
};

}  // namespace brevok::Gameplays
