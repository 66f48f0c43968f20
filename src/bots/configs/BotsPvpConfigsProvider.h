// PvP bot configs: every bot gets the behaviour and the preset of the player's last league. The
// league data is the PvP subsystem's (faked in tests): the game binds this provider only
// with a league source.
#pragma once

#include <string>

#include "bots/configs/BotsStageData.h"
#include "bots/configs/IBotsConfigsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotsBehavioursProvider;
class BotsPresetsProvider;

// The bots data of a league.
struct PvpLeagueBotsData {
    std::string PresetId;
    std::string BehaviourId;
    BotsSkinsData Skins;
};

class IPvpLeagueBotsSource {
public:
    virtual ~IPvpLeagueBotsSource() = default;
    // The bots data of the league config of the player's last league.
    [[nodiscard]] virtual PvpLeagueBotsData LastLeagueBots() const = 0;
};

class BotsPvpConfigsProvider final : public BaseBotsConfigsProvider {
public:
    static constexpr int BOTS_COUNT = 7;

    using Inject = platform::di::Inject<IPvpLeagueBotsSource&, BotsBehavioursProvider&, BotsPresetsProvider&>;
    using Interfaces = platform::di::Interfaces<IBotsConfigsProvider>;
    BotsPvpConfigsProvider(IPvpLeagueBotsSource& leagues, BotsBehavioursProvider& behaviours,
                           BotsPresetsProvider& presets)
        : _leagues(leagues), _behaviours(behaviours), _presets(presets) {}

    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override { return Gameplays::EGameMode::PVP; }
    // min(maxCount, 7) entries, all the league's.
    [[nodiscard]] std::vector<const BotBehaviourConfig*> GetBotsBehaviours(int maxCount) override;
    [[nodiscard]] std::vector<const BaseBotPreset*> GetBotsPresets(int maxCount) override;

private:
    IPvpLeagueBotsSource& _leagues;
    BotsBehavioursProvider& _behaviours;
    BotsPresetsProvider& _presets;
};

}  // namespace brevok::Bots
