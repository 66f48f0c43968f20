/*
 * Loads the bots' content, binds it, and adapts the level system and the skins manager to the
 * interfaces the bots use. During play the bots ask for a stage, which is read from the level
 * system and converted into their own record, and they hand over the owners that need skins. The
 * content is shared with a binding so that it outlives the install call.
 */
#include "composition/battle/BotsBindings.h"

#include <memory>

#include "battle/levels/BotsStageData.h"
#include "battle/levels/LevelSystem.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "bots/installers/BotsSetupInstaller.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/manager/SkinsManager.h"

namespace project {

namespace {

// Exists to give the shared content a type of its own in the container.
struct BotsContentHolder {
    explicit BotsContentHolder(std::shared_ptr<brevok::Bots::BotsContent> content)
        : Content(std::move(content)) {}
    std::shared_ptr<brevok::Bots::BotsContent> Content;
};

}  // namespace

// The two records share a name but live in different namespaces, so the copy goes field by field.
// A field added to both must be added here too, or the bots will see its default.
brevok::Bots::BotsStageData CampaignBotsLevelStageSource::Convert(
    const brevok::Gameplays::BotsStageData& stage) {
    brevok::Bots::BotsStageData bots;
    bots.MaxCount = stage.MaxCount;
    bots.PresetGroupId = stage.PresetGroupId;
    bots.BehaviourGroupId = stage.BehaviourGroupId;
    bots.Skins.BuildingGroupId = stage.Skins.BuildingGroupId;
    bots.Skins.FighterGroupId = stage.Skins.FighterGroupId;
    bots.Skins.LeaderGroupId = stage.Skins.LeaderGroupId;
    bots.Skins.ColorGroupId = stage.Skins.ColorGroupId;
    return bots;
}

brevok::Bots::BotsStageData CampaignBotsLevelStageSource::CurrentStageBots() const {
    return Convert(_levels.LevelStageConfig().Bots());
}

// The level number goes to the level system as it is; no range is checked here.
brevok::Bots::BotsStageData CampaignBotsLevelStageSource::GetStageBots(int levelNumber) const {
    return Convert(_levels.GetLevelStageConfig(levelNumber).Bots());
}

void SkinsManagerBotsSkinsSelector::SelectSkinsForBots(const std::vector<app::PlayerType>& owners) {
    _skins.SelectSkinsForBots(owners);
}

void InstallBots(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                 brevok::Bots::BotSearchTiming timing) {
    // The content lives as long as the container that binds its parts.
    auto content = std::make_shared<brevok::Bots::BotsContent>();
    // A failed load is logged and does not stop the install: the bots are still bound, with
    // whatever the content holds at that point.
    if (!content->TryLoadShipped(assetsRoot)) {
        platform::Log::Error("BotsBindings", "InstallBots", "the bots' content was not read cleanly");
    }
    // The binding's factory holds the content, so it lives as long as the container.
    container.Bind<BotsContentHolder>()
        .FromFactory(
            [content](platform::di::Container&) { return std::make_unique<BotsContentHolder>(content); })
        .AsSingle();
    container.BindInterfacesTo<CampaignBotsLevelStageSource>().AsSingle();
    container.BindInterfacesTo<SkinsManagerBotsSkinsSelector>().AsSingle();
    // The installer gets the content itself and not the shared pointer, so it adds no owner. The
    // factory above is what keeps the content once this function's own pointer is gone.
    brevok::Bots::BotsAssetInstaller(*content, timing).InstallBindings(container);
    brevok::Bots::BotsSetupInstaller().InstallBindings(container);
}

}  // namespace project
