/*
 * Answers the skins' questions about bot upgrades from the bots' config and tells them when those
 * answers can be used. Two conditions must hold: the app configs have been initialized and the
 * config is loaded. Ready announces that moment at most once per subscription, while IsReady works
 * it out afresh on every call.
 */
#include "composition/skins/BotSkinsUpgradesConfigAdapter.h"

#include "platform/core/Log.h"

namespace project {

// The skins' and the bots' kinds and rarities are the same numbers.
static_assert(static_cast<int>(Quenby::SkinSystem::SkinType::Leader) ==
              static_cast<int>(brevok::Bots::SkinType::Leader));
// The look-ups below cast between the enums by number, so a shift of this value on one side stops
// the build.
static_assert(static_cast<int>(brevok::Skins::ERarityType::LEGENDARY) ==
              static_cast<int>(brevok::Bots::ERarityType::LEGENDARY));

void BotSkinsUpgradesConfigAdapter::Initialize() {
    // When the configs are already in, nothing is subscribed and Ready is not raised, so a user
    // has to ask IsReady as well as listen.
    if (_appConfigs.IsInitialized()) {
        return;
    }
    _initialized = _appConfigs.Initialized.Subscribe([this] { OnAppConfigsInitialized(); });
}

void BotSkinsUpgradesConfigAdapter::Dispose() {
    // Zero means no subscription, which lets Dispose run again after OnAppConfigsInitialized has
    // already called it.
    if (_initialized != 0) {
        _appConfigs.Initialized.Unsubscribe(_initialized);
        _initialized = 0;
    }
}

bool BotSkinsUpgradesConfigAdapter::IsReady() const {
    return _appConfigs.IsInitialized() && _config.IsLoaded();
}

int BotSkinsUpgradesConfigAdapter::GetUpgradeLevel(int levelNumber, Quenby::SkinSystem::SkinType type) const {
    return _config.GetUpgradeLevel(levelNumber, static_cast<brevok::Bots::SkinType>(type));
}

float BotSkinsUpgradesConfigAdapter::GetRarityModifier(Quenby::SkinSystem::SkinType type,
                                                       brevok::Skins::ERarityType rarity) const {
    return _config.GetRarityModifier(static_cast<brevok::Bots::SkinType>(type),
                                     static_cast<brevok::Bots::ERarityType>(rarity));
}

void BotSkinsUpgradesConfigAdapter::OnAppConfigsInitialized() {
    // Unsubscribing first makes this a one-time reaction, also on the path that only logs.
    Dispose();
    if (!_config.IsLoaded()) {
        platform::Log::Warning("BotSkinsUpgradesConfigAdapter", "OnAppConfigsInitialized",
                               "the balance sheets are applied but hold no bots' skin upgrades; the skins' "
                               "compensation waits for a later start");
        return;
    }
    Ready.Invoke();
}

}  // namespace project
