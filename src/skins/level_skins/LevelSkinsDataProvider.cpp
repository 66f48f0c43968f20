/*
 * Routes each fill to the provider of the current game mode. ActiveProvider makes the choice anew
 * on every call, so a changed mode takes effect at the next fill. When it finds no provider, the
 * fill returns and leaves the caller's dictionary as it was.
 */
#include "skins/level_skins/LevelSkinsDataProvider.h"

#include <string>

#include "battle/levels/ILevelController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/level_skins/ILevelSkinsModeProvider.h"

namespace brevok::Skins {

ILevelSkinsModeProvider* LevelSkinsDataProvider::ActiveProvider(const char* method) {
    // Only a successful lookup is kept: while TryResolve gives null, each call asks the container
    // again. Once found, the pointer is reused, so the controller must live as long as fills are
    // made.
    if (_levelController == nullptr && _container != nullptr) {
        _levelController = _container->TryResolve<Gameplays::ILevelController>();
    }
    const Gameplays::EGameMode mode =
        _levelController != nullptr ? _levelController->GameMode() : Gameplays::EGameMode::MAIN_SAGA;
    // Entries are dereferenced without a check, so the list must hold no null.
    for (ILevelSkinsModeProvider* provider : _providers) {
        if (provider->ProviderKey() == mode) {
            return provider;
        }
    }
    // The method name passed in serves only this log entry, telling which fill had no provider.
    platform::Log::Error("LevelSkinsDataProvider", method,
                         "no level skins provider for game mode " + std::to_string(static_cast<int>(mode)));
    return nullptr;
}

void LevelSkinsDataProvider::FillNeutralSkins(PlayerSkinsDictionary& skins) {
    if (ILevelSkinsModeProvider* provider = ActiveProvider("FillNeutralSkins")) {
        provider->FillNeutralSkins(skins);
    }
}

void LevelSkinsDataProvider::FillBotsSkins(PlayerSkinsDictionary& skins,
                                           std::span<const app::PlayerType> bots, int levelNumber) {
    if (ILevelSkinsModeProvider* provider = ActiveProvider("FillBotsSkins")) {
        provider->FillBotsSkins(skins, bots, levelNumber);
    }
}

void LevelSkinsDataProvider::FillColorSkins(PlayerColorSkinsDictionary& colors,
                                            std::span<const app::PlayerType> bots, const StyleSkin* style,
                                            int levelNumber) {
    if (ILevelSkinsModeProvider* provider = ActiveProvider("FillColorSkins")) {
        provider->FillColorSkins(colors, bots, style, levelNumber);
    }
}

}  // namespace brevok::Skins
