// The campaign's result rewards: the configured rewards of the current level's stage, and the
// consolation of a loss, the level's soft rate times the meta balance's lose multiplier (truncated).
#pragma once

#include <vector>

#include "battle/completion/ILevelResultRewardsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
// Forward declarations are enough, since the class holds these as references; the source file
// includes the full types.
class GameplayDataController;
class LevelSystem;
class LevelsStagesRewardsConfig;
class MetaConfig;
class SoftByLevelRewardCalculator;
}  // namespace brevok::Gameplays

namespace brevok::Menu {

class IMenuRewards;

// Keeps no state beyond its references, so a result follows the level number at the moment of the
// call. The win and lose controllers take their lists once, at Initialize, and later level changes
// don't reach those copies.
class MainSagaLevelResultRewardsProvider final : public Gameplays::ILevelResultRewardsProvider {
public:
    // The id handed to the parser for the consolation. BaseLoseScreenController looks for the same
    // text with an exact match, so a change here must be made there too.
    static constexpr const char* SoftCurrencyId = "Soft";
    using Interfaces = platform::di::Interfaces<Gameplays::ILevelResultRewardsProvider>;
    using Inject = platform::di::Inject<Gameplays::GameplayDataController&, Gameplays::LevelSystem&,
                                        IMenuRewards&, Gameplays::LevelsStagesRewardsConfig&,
                                        Gameplays::MetaConfig&, Gameplays::SoftByLevelRewardCalculator&>;
    // The parameter order matches the Inject list above; change both together.
    MainSagaLevelResultRewardsProvider(Gameplays::GameplayDataController& data,
                                       Gameplays::LevelSystem& levels, IMenuRewards& entities,
                                       Gameplays::LevelsStagesRewardsConfig& stagesRewards,
                                       Gameplays::MetaConfig& meta,
                                       Gameplays::SoftByLevelRewardCalculator& soft)
        : _gameplayDataController(data),
          _levelSystem(levels),
          _rewardsEntitiesProvider(entities),
          _levelsStagesRewardsConfig(stagesRewards),
          _metaConfig(meta),
          _softByLevelRewardCalculator(soft) {}

    // The level number is also passed to the parser, so the same stage rewards are parsed for a
    // given level.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetWinRewards() override;
    // Holds one reward or none.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetLoseRewards() override;
    // Takes the level explicitly, so it can be asked about a level other than the current one.
    [[nodiscard]] int GetRewardForLose(int levelNumber) const;

private:
    Gameplays::GameplayDataController& _gameplayDataController;
    Gameplays::LevelSystem& _levelSystem;
    IMenuRewards& _rewardsEntitiesProvider;
    Gameplays::LevelsStagesRewardsConfig& _levelsStagesRewardsConfig;
    Gameplays::MetaConfig& _metaConfig;
    Gameplays::SoftByLevelRewardCalculator& _softByLevelRewardCalculator;
};

}  // namespace brevok::Menu
