/*
 * Rebuilds a list of reward rows and dividers from templates. SetData first calls Clear, then
 * makes each object through Spawn, which records it in the list that Clear later walks. An object
 * made under the content by other means is not in that list and outlives a rebuild.
 */
#include "skins/boosters/info/UIChancesTableWidget.h"

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/info/UIBoosterInfoRewardItem.h"

namespace brevok::Boosters {

void UIChancesTableWidget::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIChancesTableWidget>(registry, "UIChancesTableWidget")
        .Field("content", &UIChancesTableWidget::_content)
        .Field("rowTemplate", &UIChancesTableWidget::_rowTemplate)
        .Field("dividerTemplate", &UIChancesTableWidget::_dividerTemplate);
}

// References that no longer resolve are skipped. The list is emptied at the end, so a second call
// finds nothing to destroy.
void UIChancesTableWidget::Clear() {
    for (const platform::Ref<platform::GameObject>& ref : _spawnedItems) {
        if (platform::GameObject* spawned = ref.Get()) {
            spawned->SetActive(false);
            platform::DestroyImmediate(*spawned);
        }
    }
    _spawnedItems.clear();
}

// Returns null, and records nothing, when the content is unset, when it has no UI system or when
// the template cannot be instantiated.
platform::GameObject* UIChancesTableWidget::Spawn(const std::string& key) {
    platform::GameObject* content = _content.Get();
    platform::UiSystem* ui = content != nullptr ? platform::UiSystem::Of(*content) : nullptr;
    platform::GameObject* made = ui != nullptr ? ui->Instantiate(key, *content) : nullptr;
    if (made != nullptr) {
        _spawnedItems.emplace_back(made);
    }
    return made;
}

void UIChancesTableWidget::SetData(const std::vector<BoosterInfoRewardData>& rewards) {
    Clear();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const BoosterInfoRewardData& reward = rewards[i];
        platform::GameObject* row = Spawn(_rowTemplate);
        UIBoosterInfoRewardItem* item =
            row != nullptr ? row->GetComponent<UIBoosterInfoRewardItem>() : nullptr;
        // Reached both when no row was made and when the made row lacks the component. The loop
        // goes on with the next reward, and no divider follows the failed one.
        if (item == nullptr) {
            platform::Log::Error("UIChancesTableWidget", "SetData",
                                 "row template '" + _rowTemplate + "' has no UIBoosterInfoRewardItem");
            continue;
        }
        // Before Construct has run there is no icon source, so the row gets an empty sprite name
        // while its texts are still filled.
        std::string icon = _icons != nullptr ? _icons->GetRewardIconSprite(reward.RewardType, reward.RewardId)
                                             : std::string();
        // Parity follows the zero-based index in rewards, so the second and fourth entries get the
        // background, even if an earlier row failed.
        item->Setup(reward, std::move(icon), i % 2 == 1);
        // No divider follows the last entry: three rewards give row, divider, row, divider, row.
        if (i + 1 < rewards.size()) {
            Spawn(_dividerTemplate);
        }
    }
}

}  // namespace brevok::Boosters
