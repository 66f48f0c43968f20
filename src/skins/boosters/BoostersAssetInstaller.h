// Binds the boosters feature: the settings and styles from its fields, then as single instances
// the controller, the configurator, the pity draw, the card factory of drawn rows, the generator,
// the info data provider and the booster reward icons. The inventory and the pity roller are the
// skins installer's; the opening screen and the store slots bind themselves beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/di/Installer.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/BoosterStylesConfig.h"

namespace brevok::Boosters {

class BoostersAssetInstaller final : public platform::di::IInstaller {
public:
    // The draws are seeded from runSeed when given, else from the app's shared stream.
    BoostersAssetInstaller(BoosterSettings settings, BoosterStylesConfig styles,
                           std::optional<std::uint64_t> runSeed = std::nullopt)
        : _boosterSettings(std::move(settings)), _boosterStylesConfig(std::move(styles)), _runSeed(runSeed) {}
    // Reads configs/booster_settings.json and configs/booster_styles.json under the assets root.
    [[nodiscard]] static BoostersAssetInstaller FromAssets(const std::filesystem::path& assetsRoot,
                                                           std::optional<std::uint64_t> runSeed);
    void InstallBindings(platform::di::Container& container) override;

private:
    BoosterSettings _boosterSettings;
    BoosterStylesConfig _boosterStylesConfig;
    std::optional<std::uint64_t> _runSeed;
};

}  // namespace brevok::Boosters
