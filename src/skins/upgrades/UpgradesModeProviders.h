// How the sides other than the player get their upgrade levels and values in one game mode. The
// campaign's provider reads the bots' and neutral curves at the absolute level number and scales
// values by the current stage's factors. Main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/modes/EGameMode.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
class ILevelSystem;
}  // namespace brevok::Gameplays

namespace brevok::Skins::Upgrades {

class UpgradesConfigs;

class IUpgradesModeProvider {
public:
    virtual ~IUpgradesModeProvider() = default;
    [[nodiscard]] virtual Gameplays::EGameMode ProviderKey() const = 0;
    [[nodiscard]] virtual int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) = 0;
    [[nodiscard]] virtual float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) = 0;
};

// A side's level and value on the campaign: `Neutral` reads the neutral curves and the stage's
// neutral factors, `Bots` the bots' curves and factors.
class CampaignSideUpgradesDataProvider {
public:
    CampaignSideUpgradesDataProvider(UpgradesConfigs& configs, Gameplays::ILevelProvider& levels,
                                     Gameplays::ILevelSystem& levelSystem)
        : _upgradesConfigs(configs), _gameplayDataController(levels), _levelSystem(levelSystem) {}
    virtual ~CampaignSideUpgradesDataProvider() = default;
    CampaignSideUpgradesDataProvider(const CampaignSideUpgradesDataProvider&) = delete;
    CampaignSideUpgradesDataProvider& operator=(const CampaignSideUpgradesDataProvider&) = delete;

    [[nodiscard]] virtual int GetUpgradeLevel(app::EUpgradeType type) const = 0;
    // The player's curve at the level times the stage's factor (1 when the stage gives none).
    [[nodiscard]] float GetUpgradeValue(app::EUpgradeType type, int level) const;

protected:
    [[nodiscard]] virtual float GetStageFactor(app::EUpgradeType type) const = 0;

    UpgradesConfigs& _upgradesConfigs;
    Gameplays::ILevelProvider& _gameplayDataController;
    Gameplays::ILevelSystem& _levelSystem;
};

class BotsUpgradesDataProvider final : public CampaignSideUpgradesDataProvider {
public:
    using Inject =
        platform::di::Inject<UpgradesConfigs&, Gameplays::ILevelProvider&, Gameplays::ILevelSystem&>;
    using CampaignSideUpgradesDataProvider::CampaignSideUpgradesDataProvider;
    [[nodiscard]] int GetUpgradeLevel(app::EUpgradeType type) const override;

protected:
    [[nodiscard]] float GetStageFactor(app::EUpgradeType type) const override;
};

class NeutralUpgradesDataProvider final : public CampaignSideUpgradesDataProvider {
public:
    using Inject =
        platform::di::Inject<UpgradesConfigs&, Gameplays::ILevelProvider&, Gameplays::ILevelSystem&>;
    using CampaignSideUpgradesDataProvider::CampaignSideUpgradesDataProvider;
    [[nodiscard]] int GetUpgradeLevel(app::EUpgradeType type) const override;

protected:
    [[nodiscard]] float GetStageFactor(app::EUpgradeType type) const override;
};

// The campaign: the player is read as a bot when asked here.
class MainSagaUpgradesModeProvider final : public IUpgradesModeProvider {
public:
    using Interfaces = platform::di::Interfaces<IUpgradesModeProvider>;
    using Inject = platform::di::Inject<BotsUpgradesDataProvider&, NeutralUpgradesDataProvider&>;
    MainSagaUpgradesModeProvider(BotsUpgradesDataProvider& bots, NeutralUpgradesDataProvider& neutral)
        : _bots(bots), _neutral(neutral) {}

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::MAIN_SAGA;
    }
    [[nodiscard]] int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) override;
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) override;

private:
    BotsUpgradesDataProvider& _bots;
    NeutralUpgradesDataProvider& _neutral;
};

}  // namespace brevok::Skins::Upgrades
