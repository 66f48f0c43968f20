// The booster info's chances table: one row per reward row under "content" (from the template
// "rowTemplate", a UIBoosterInfoRewardItem), a divider (from "dividerTemplate") between rows, the
// background on odd rows. Each SetData replaces everything it made before.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::Boosters {

struct BoosterInfoRewardData;

class UIChancesTableWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(project::Rewards::RewardsIconsProvider& icons) { _icons = &icons; }

    void SetData(const std::vector<BoosterInfoRewardData>& rewards);
    // Deactivates and destroys everything the table made.
    void Clear();

    [[nodiscard]] const std::vector<platform::Ref<platform::GameObject>>& SpawnedItems() const {
        return _spawnedItems;
    }

protected:
    void OnDestroy() override { _spawnedItems.clear(); }

private:
    platform::GameObject* Spawn(const std::string& key);

    platform::Ref<platform::GameObject> _content;
    std::string _rowTemplate;
    std::string _dividerTemplate;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
    std::vector<platform::Ref<platform::GameObject>> _spawnedItems;
};

}  // namespace brevok::Boosters
