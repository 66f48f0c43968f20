// Binds the collection configs as a single instance, then the trophy-road configs through the
// installer the trophy road hands in.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/di/Installer.h"
#include "quests/library/config/QuestsCollectionConfig.h"

namespace Dravik::Quests {

class QuestDataTypeRegistry;

class QuestsConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    QuestsConfigsAssetInstaller(QuestsCollectionConfigs questsCollections,
                                std::shared_ptr<platform::di::IInstaller> trophyRoadConfigs = nullptr)
        : _questsCollections(std::move(questsCollections)),
          _trophyRoadConfigs(std::move(trophyRoadConfigs)) {}
    // Reads configs/quests.json under the assets root with the game's data types (a missing or
    // broken file is logged and gives no collections).
    [[nodiscard]] static QuestsConfigsAssetInstaller FromAssets(
        const std::filesystem::path& assetsRoot, const QuestDataTypeRegistry& types,
        std::shared_ptr<platform::di::IInstaller> trophyRoadConfigs = nullptr);

    void InstallBindings(platform::di::Container& container) override;

private:
    QuestsCollectionConfigs _questsCollections;
    std::shared_ptr<platform::di::IInstaller> _trophyRoadConfigs;
};

}  // namespace Dravik::Quests
