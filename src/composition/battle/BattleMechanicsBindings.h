// The battle mechanics in the game: their configs read from the shipped assets, and their drawing
// over the battlefield.
#pragma once

#include <filesystem>
#include <memory>

namespace platform::di {
class Container;
class IInstaller;
}  // namespace platform::di

namespace project {

// The mechanics' module of the battle's context, with every mechanic kind.
std::shared_ptr<platform::di::IInstaller> MakeBattleMechanicsInstaller(const std::filesystem::path& assetsRoot);
// The mechanics' renderer, once the battlefield's views are bound.
void InstallBattleMechanicsViews(platform::di::Container& container);
// Development runs: the mechanics' trace in the log.
void InstallBattleMechanicsDevLog(platform::di::Container& container);

}  // namespace project
