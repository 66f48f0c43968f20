// The level skins' seams bound across subsystems: the skins' palette look-up answered by the menu's
// palette config, and the bots' own skins and colours drawn by the bots' skins provider over the
// skin collection and the campaign stages, and the bots' skin upgrade levels that the skins'
// compensation lifts the player's skins to. The bots' bindings (their content, skin groups and skin
// level curves, and the campaign's stage source) come first; types they already bound are kept.
#pragma once

namespace platform::di {
class Container;
}

namespace project {

void InstallLevelSkins(platform::di::Container& container);

}  // namespace project
