// The level skins of a daily-operations battle: the neutral buildings as in the campaign, the bots'
// skins and colours from the held mission's groups with their levels from the day's snapshot (the
// level number the skins ask with is not used). The bots' drawn ids are turned into the collection's
// skins, colours into palettes under the style. Answers for mode DAILY_OPERATIONS. Main thread.
#pragma once

#include "platform/di/Inject.h"
#include "skins/level_skins/ILevelSkinsModeProvider.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Skins {
class NeutralSkinsDataProvider;
class SkinsConfig;
}  // namespace brevok::Skins

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBotSkinsDataProvider;

class DailyOperationsLevelSkinsModeProvider final : public Skins::ILevelSkinsModeProvider {
public:
    using Interfaces = platform::di::Interfaces<Skins::ILevelSkinsModeProvider>;
    using Inject =
        platform::di::Inject<DailyOperationsBotSkinsDataProvider&, Skins::NeutralSkinsDataProvider&,
                             Quenby::SkinSystem::SkinSystem&, Skins::SkinsConfig&>;
    DailyOperationsLevelSkinsModeProvider(DailyOperationsBotSkinsDataProvider& bots,
                                          Skins::NeutralSkinsDataProvider& neutral,
                                          Quenby::SkinSystem::SkinSystem& skins, Skins::SkinsConfig& config)
        : _botsSkinsDataProvider(bots),
          _neutralSkinsDataProvider(neutral),
          _skinSystem(skins),
          _skinsConfig(config) {}

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::DAILY_OPERATIONS;
    }
    void FillNeutralSkins(Skins::PlayerSkinsDictionary& skins) override;
    void FillBotsSkins(Skins::PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                       int levelNumber) override;
    void FillColorSkins(Skins::PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                        const Skins::StyleSkin* style, int levelNumber) override;

private:
    DailyOperationsBotSkinsDataProvider& _botsSkinsDataProvider;
    Skins::NeutralSkinsDataProvider& _neutralSkinsDataProvider;
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Skins::SkinsConfig& _skinsConfig;
};

}  // namespace brevok::App::DailyOperations::Gameplay
