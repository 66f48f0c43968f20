/*
 * Builds reward contexts from the skin's level, its saved fragments, its inventory snapshot and
 * its palette. The plain builder copies the amounts as they stand now; the post-reward one starts
 * from that result and takes the reward off the starting amounts. The Try variants find the skin
 * by id first, then use the same builders.
 */
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Inventory {

SkinFragmentsRewardContext SkinFragmentRewardContextFactory::CreateSkinFragmentsRewardContext(
    const Skins::BrevokSkin& skin, int amount) {
    SkinFragmentsRewardContext context;
    // The context only points at the skin, so the skin must outlive it.
    context.Skin = &skin;
    context.SkinId = skin.Id();
    context.SkinLevel = _upgrades.GetLevel(skin);
    context.IncomeFragmentsAmount = amount;
    context.TotalFragments = _fragments.GetFragmentsSavingAmountFor(skin.Id());
    context.TotalFragmentsBeforeReward = context.TotalFragments;
    // The snapshot supplies both the current fragments and the next upgrade's need, so the two
    // agree with the card drawn from it.
    context.SkinData = _skinData.CreateDataFor(skin);
    context.CurrentFragmentsAmount = context.SkinData.CurrentFragments;
    context.FragmentsUpgradeAmount = context.SkinData.UpgradePriceData.Fragments;
    context.RarityType = skin.Rarity();
    context.Palette = _palettes.GetColorPaletteFor(&skin);
    return context;
}

// Call this after the grant, as it relies on the stored amounts already including the reward.
SkinFragmentsRewardContext SkinFragmentRewardContextFactory::CreatePostRewardSkinFragmentsRewardContext(
    const Skins::BrevokSkin& skin, int amount) {
    SkinFragmentsRewardContext context = CreateSkinFragmentsRewardContext(skin, amount);
    // With 30 fragments stored after a reward of 10, the amount before is 20 and TotalFragments
    // stays 30. With 4 stored it is 0, not -6.
    context.TotalFragmentsBeforeReward = std::max(0, context.TotalFragments - amount);
    // Only this field steps back; the SkinData inside the context keeps the count after the grant.
    context.CurrentFragmentsAmount = std::max(0, context.CurrentFragmentsAmount - amount);
    return context;
}

bool SkinFragmentRewardContextFactory::TryCreateSkinFragmentsRewardContext(
    std::string_view skinId, int amount, SkinFragmentsRewardContext& context) {
    const Skins::BrevokSkin* skin = FindSkin(skinId);
    if (skin == nullptr) {
        return false;
    }
    context = CreateSkinFragmentsRewardContext(*skin, amount);
    return true;
}

bool SkinFragmentRewardContextFactory::TryCreatePostRewardSkinFragmentsRewardContext(
    std::string_view skinId, int amount, SkinFragmentsRewardContext& context) {
    const Skins::BrevokSkin* skin = FindSkin(skinId);
    // On failure the caller's context is left untouched.
    if (skin == nullptr) {
        return false;
    }
    context = CreatePostRewardSkinFragmentsRewardContext(*skin, amount);
    return true;
}

const Skins::BrevokSkin* SkinFragmentRewardContextFactory::FindSkin(std::string_view skinId) const {
    // An unknown id and a skin of another class both end as null here, and both are logged.
    const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(_collection.FindSkin(skinId));
    if (skin == nullptr) {
        platform::Log::Error("SkinFragmentRewardContextFactory", "FindSkin",
                             "Skin with id " + std::string(skinId) + " not found!");
    }
    return skin;
}

}  // namespace brevok::Inventory
