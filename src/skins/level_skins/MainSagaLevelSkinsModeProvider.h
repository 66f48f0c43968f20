// The campaign's level skins: the neutral skins and colour, and the bots' skins and colours drawn
// from the skin groups of the stage of the level number.
#pragma once

#include "platform/di/Inject.h"
#include "skins/level_skins/ILevelSkinsModeProvider.h"

namespace brevok::Skins {

class IBotsSkinsDataProvider;
class NeutralSkinsDataProvider;

class MainSagaLevelSkinsModeProvider final : public ILevelSkinsModeProvider {
public:
    using Interfaces = platform::di::Interfaces<ILevelSkinsModeProvider>;
    using Inject = platform::di::Inject<NeutralSkinsDataProvider&, IBotsSkinsDataProvider&>;
    MainSagaLevelSkinsModeProvider(NeutralSkinsDataProvider& neutral, IBotsSkinsDataProvider& bots)
        : _neutralSkinsDataProvider(neutral), _botsSkinsDataProvider(bots) {}

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::MAIN_SAGA;
    }
    void FillNeutralSkins(PlayerSkinsDictionary& skins) override;
    void FillBotsSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                       int levelNumber) override;
    // The neutral colour first, then the bots'.
    void FillColorSkins(PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                        const StyleSkin* style, int levelNumber) override;

private:
    NeutralSkinsDataProvider& _neutralSkinsDataProvider;
    IBotsSkinsDataProvider& _botsSkinsDataProvider;
};

}  // namespace brevok::Skins
