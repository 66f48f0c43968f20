// The perk tree in the game: the perk services (the perks installer, with its animation config from
// the assets), the perk ads over the rewarded-ad and interstitial services, the catch-up of lagging
// perk types at start (only while core upgrades are off: when they are on, their own start-up
// levelling repairs the levels) and, with the panel, the "Perks" developer page.
#pragma once

#include <filesystem>

namespace platform::di {
class Container;
}

namespace project {

// In the app-wide container, after the economy, the skins' upgrades and the ads; core upgrades'
// config wrapper (or its "off" stand-in) must be bound as the bottom menu's core-upgrades gate.
void InstallPerks(platform::di::Container& container, const std::filesystem::path& assetsRoot, bool devPanel);

}  // namespace project
