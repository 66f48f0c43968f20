// The quests' tutorials: the quest-collect tutorial (starter config, starter, "quest_collected"
// handler) and the trophy-road tutorial (starter config, starter, "trophy_reward_collected" handler).
#pragma once

#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "quests/game/tutorials/ClaimQuestsRewardTutorialStarter.h"
#include "quests/game/tutorials/ClaimTrophyRewardTutorialStarter.h"

namespace brevok::App::Tutorials {

class ClaimQuestsRewardTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    // The config is taken by value and moved into the member, so a caller passing a temporary pays
    // for no extra copy.
    explicit ClaimQuestsRewardTutorialAssetInstaller(ClaimQuestsRewardTutorialStarterConfig config)
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    // InstallBindings copies from this member and never moves out of it, so the values are still
    // complete if the installer runs on another container.
    ClaimQuestsRewardTutorialStarterConfig _config;
};

class ClaimTrophyRewardTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit ClaimTrophyRewardTutorialAssetInstaller(ClaimTrophyRewardTutorialStarterConfig config)
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    // Read only when InstallBindings runs. The factory keeps the copy it took then.
    ClaimTrophyRewardTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
