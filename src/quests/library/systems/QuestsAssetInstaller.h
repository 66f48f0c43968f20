// Binds the quest library. As single instances created at once, each bound to itself and to every
// quest-module interface it implements, in this order (the order in which activation runs them):
// the data saver, QuestSystemsController, QuestsAnalyticsBridge, QuestsProvider,
// QuestsCollectionIdContainer, QuestStateHandler, QuestClickController, QuestClickBehaviourProvider,
// QuestFactory, QuestsStateUpdater, QuestsContainer, QuestSpawner, QuestsRequirementsSystem,
// QuestTargetController; then QuestResetTimerService and the daily and weekly timer factories; then
// every module installer, in list order.
//
// Activation order that follows: initializable modules QuestStateHandler, QuestResetTimerService,
// then those bound by later installers (the trophy road's); modules QuestsAnalyticsBridge,
// QuestStateHandler, QuestSpawner, QuestsRequirementsSystem, then later installers'.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"

namespace Dravik::Quests {

class QuestsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit QuestsAssetInstaller(std::vector<std::shared_ptr<BaseQuestModuleInstaller>> modules = {})
        : _modules(std::move(modules)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseQuestModuleInstaller>> _modules;
};

}  // namespace Dravik::Quests
