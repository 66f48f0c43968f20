// Describes a skin-fragments reward for the screens that show one: the skin, its level, the
// fragments of the reward, the skin's fragments towards its next upgrade and that upgrade's need,
// and the inventory snapshot and palette the skin card draws. "Before" describes a reward not
// granted yet; "post" one granted a moment ago (its fragments taken off again, never below 0).
#pragma once

#include <string>
#include <string_view>

#include "battle/stats/ColorPalette.h"
#include "platform/di/Inject.h"
#include "skins/inventory/SkinData.h"

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {
class BrevokSkin;
class FragmentsController;
class PlayerSkinsUpgradesController;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class SkinDataProvider;
class SkinPaletteProvider;

struct SkinFragmentsRewardContext {
    const Skins::BrevokSkin* Skin = nullptr;
    std::string SkinId;
    int SkinLevel = 0;
    int IncomeFragmentsAmount = 0;
    int TotalFragmentsBeforeReward = 0;
    int TotalFragments = 0;
    int CurrentFragmentsAmount = 0;
    int FragmentsUpgradeAmount = 0;
    Skins::ERarityType RarityType = Skins::ERarityType::COMMON;
    Inventory::SkinData SkinData;
    Gameplays::ColorPalette Palette;
};

class SkinFragmentRewardContextFactory final {
public:
    using Inject = platform::di::Inject<Skins::PlayerSkinsUpgradesController&, Skins::FragmentsController&,
                                        Quenby::SkinSystem::SkinsConfigsCollection&, SkinDataProvider&,
                                        SkinPaletteProvider&>;
    SkinFragmentRewardContextFactory(Skins::PlayerSkinsUpgradesController& upgrades,
                                     Skins::FragmentsController& fragments,
                                     Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                     SkinDataProvider& skinData, SkinPaletteProvider& palettes)
        : _upgrades(upgrades),
          _fragments(fragments),
          _collection(collection),
          _skinData(skinData),
          _palettes(palettes) {}
    SkinFragmentRewardContextFactory(const SkinFragmentRewardContextFactory&) = delete;
    SkinFragmentRewardContextFactory& operator=(const SkinFragmentRewardContextFactory&) = delete;

    [[nodiscard]] SkinFragmentsRewardContext CreateSkinFragmentsRewardContext(const Skins::BrevokSkin& skin,
                                                                              int amount);
    [[nodiscard]] SkinFragmentsRewardContext CreatePostRewardSkinFragmentsRewardContext(
        const Skins::BrevokSkin& skin, int amount);
    // False (logged) when the id names no game skin.
    bool TryCreateSkinFragmentsRewardContext(std::string_view skinId, int amount,
                                             SkinFragmentsRewardContext& context);
    bool TryCreatePostRewardSkinFragmentsRewardContext(std::string_view skinId, int amount,
                                                       SkinFragmentsRewardContext& context);

private:
    [[nodiscard]] const Skins::BrevokSkin* FindSkin(std::string_view skinId) const;

    Skins::PlayerSkinsUpgradesController& _upgrades;
    Skins::FragmentsController& _fragments;
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    SkinDataProvider& _skinData;
    SkinPaletteProvider& _palettes;
};

}  // namespace brevok::Inventory
