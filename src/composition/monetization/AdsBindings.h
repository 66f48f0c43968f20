// The game's ad rules joined to the rest of the game: the ads sheet's parser for the balance
// pipeline, and the bindings of the ad rules with the seams that reach the battle (progress, the
// leave button, the soft rate), the menu shell (popups, skip currency, music switch, windows queue,
// the bottom menu's and result screens' interstitial seams) and the economy (rewards and their
// cards). The game's ads config and the pre-ad popup's config come from configs/game_ads.
#pragma once

#include <memory>
#include <vector>

#include "app/balance/BaseCsvSheetParser.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform::di {
class Container;
}

namespace project {

// The ads sheet's parser, or none (logged) when sheets.json has no sheet "ads".
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> AdsSheetParsers();

// The ad rules and their seams; in the container of the battle and the menu.
void InstallAdsBindings(platform::di::Container& container, platform::Assets& assets);

// The ad popups' components.
void RegisterAdsComponents(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors);

}  // namespace project
