// The bots in the game: their content from assets/configs/bots, their services and set-up, and the
// seams they reach other subsystems by: the campaign's stage records (the level system) and the
// bots' skins (the skins manager).
#pragma once

#include <filesystem>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/configs/BotsStageData.h"
#include "bots/logic/BotSearchTiming.h"
#include "bots/setup/IBotsSkinsSelector.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class LevelSystem;
struct BotsStageData;
}  // namespace brevok::Gameplays

namespace brevok::Skins {
class SkinsManager;
}

namespace project {

// The current and any level's campaign stage, as the bots read it.
class CampaignBotsLevelStageSource final : public brevok::Bots::IBotsLevelStageSource {
public:
    using Interfaces = platform::di::Interfaces<brevok::Bots::IBotsLevelStageSource>;
    using Inject = platform::di::Inject<brevok::Gameplays::LevelSystem&>;
    explicit CampaignBotsLevelStageSource(brevok::Gameplays::LevelSystem& levels) : _levels(levels) {}

    [[nodiscard]] brevok::Bots::BotsStageData CurrentStageBots() const override;
    [[nodiscard]] brevok::Bots::BotsStageData GetStageBots(int levelNumber) const override;
    [[nodiscard]] static brevok::Bots::BotsStageData Convert(const brevok::Gameplays::BotsStageData& stage);

private:
    brevok::Gameplays::LevelSystem& _levels;
};

// The bots' skins come from the skins manager.
class SkinsManagerBotsSkinsSelector final : public brevok::Bots::IBotsSkinsSelector {
public:
    using Interfaces = platform::di::Interfaces<brevok::Bots::IBotsSkinsSelector>;
    using Inject = platform::di::Inject<brevok::Skins::SkinsManager&>;
    explicit SkinsManagerBotsSkinsSelector(brevok::Skins::SkinsManager& skins) : _skins(skins) {}

    void SelectSkinsForBots(const std::vector<app::PlayerType>& owners) override;

private:
    brevok::Skins::SkinsManager& _skins;
};

// Binds the bots of the campaign battle; a seeded run with a fixed frame time takes search results
// on fixed frames.
void InstallBots(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                 brevok::Bots::BotSearchTiming timing);

}  // namespace project
