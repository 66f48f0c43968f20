// The processor the campaign sheet's parser makes: the app's funnels, level catalogue and stage
// reward catalogue from the container.
#pragma once

#include "battle/campaign/BaseCampaignSheetParsingProcessor.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

// Connects the shared campaign processing to the concrete configs: the base class does all the
// parsing, checking and restoring, and reaches its targets through the three getters overridden
// here.
class CampaignCsvSheetParsingProcessor final : public BaseCampaignSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<LevelsConfigs&, LevelsContainer&, LevelsStagesRewardsConfig&>;
    CampaignCsvSheetParsingProcessor(LevelsConfigs& levelsConfigs, LevelsContainer& levelsContainer,
                                     LevelsStagesRewardsConfig& rewardsConfig)
        : _levelsConfigs(levelsConfigs), _levelsContainer(levelsContainer), _rewardsConfig(rewardsConfig) {}

protected:
    LevelsConfigs& GetLevelsConfig() override { return _levelsConfigs; }
    LevelsStagesRewardsConfig& GetLevelsStagesRewardsConfig() override { return _rewardsConfig; }
    // A null from the container goes back unchanged; the base class takes it as an unknown level
    // and skips it.
    LevelConfig* GetLevelConfig(std::string_view levelId) override {
        return _levelsContainer.GetLevel(levelId);
    }

private:
    // All three are references to objects owned elsewhere, which must outlive the processor.
    // Writes through them change the shared configs at once.
    LevelsConfigs& _levelsConfigs;
    LevelsContainer& _levelsContainer;
    LevelsStagesRewardsConfig& _rewardsConfig;
};

}  // namespace brevok::Gameplays
