// The settings screen, the language choice and rate-us joined to the game: rate-us's level source
// and queue window, the settings screen's consent buttons over the consent provider, the restore
// and PvP stand-ins (until purchases and PvP bind theirs) and the setting providers.
#pragma once

namespace platform {
class Assets;
namespace di {
class Container;
}
}  // namespace platform

namespace project {

// With devTools, the "Languages" page and the F9 screenshot pass join the developer panel's run.
void InstallSettings(platform::di::Container& container, platform::Assets& assets, bool devTools);

}  // namespace project
