// The developer's override of the bots' configs: while its master switch is on, the bot set-up takes
// every slot's behaviour and preset from here (slot i is owner Second + i; empty without an element).
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/configs/IBotsConfigsProvider.h"

namespace brevok::Bots {

struct BotDebugConfig {
    bool _isEnabled = false;
    app::PlayerType _owner = app::PlayerType::Second;
    const BaseBotPreset* _debugPreset = nullptr;
    const BotBehaviourConfig* _debugBehaviourConfig = nullptr;
};

class BotsDebugConfig {
public:
    bool _isEnabled = false;
    std::vector<BotDebugConfig> _configs;

    // The first element of the owner; its own switch is not consulted.
    bool TryGetConfig(app::PlayerType owner, const BotDebugConfig*& config) const;
    [[nodiscard]] bool HasConfig(app::PlayerType owner) const;
    [[nodiscard]] bool HasEnabledConfig(app::PlayerType owner) const;
};

class BotsDebugConfigsProvider final : public BaseBotsConfigsProvider {
public:
    static constexpr int BOTS_COUNT = 7;

    explicit BotsDebugConfigsProvider(const BotsDebugConfig& config) : _config(config) {}

    [[nodiscard]] bool IsActive() const override { return _config._isEnabled; }
    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::MAIN_SAGA;
    }
    // maxCount (at most 7) entries.
    [[nodiscard]] std::vector<const BotBehaviourConfig*> GetBotsBehaviours(int maxCount) override;
    [[nodiscard]] std::vector<const BaseBotPreset*> GetBotsPresets(int maxCount) override;

private:
    const BotsDebugConfig& _config;
};

}  // namespace brevok::Bots
