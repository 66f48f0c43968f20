// The level skins' seams bound across subsystems: the skins' palette look-up answered by the menu's
// palette config, and the bots' own skins and colours drawn by the bots' skins provider over the
// skin collection and the campaign stages. The bots' skin groups come from the shipped bots
// content; the bots' skin level curves stay empty (level 0, with the bots config's warnings) until
// the bots sheet fills them. Types another installer already bound are kept.
#pragma once

#include <filesystem>

namespace platform::di {
class Container;
}

namespace project {

void InstallLevelSkins(platform::di::Container& container, const std::filesystem::path& assetsRoot);

}  // namespace project
