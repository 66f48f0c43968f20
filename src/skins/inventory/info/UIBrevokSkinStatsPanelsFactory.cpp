/*
 * Builds the stat rows of a skin's popup from template keys and keeps them current. A fill
 * instantiates a panel per role stat and skill, stores it in a map under its type, and then runs
 * the same update that later redraws use. That update makes no panels and only looks them up by
 * type, so a fill has to come first. The number of panels made goes back to the popup widget,
 * which derives its frame height from it.
 */
#include "skins/inventory/info/UIBrevokSkinStatsPanelsFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "abilities/skills/SkillConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "skins/inventory/info/SkinStatPanels.h"
#include "skins/manager/RoleStatsController.h"

namespace brevok::Inventory {
namespace {

// These overloads let the one Create template read the type of either panel kind, although the
// accessors have different names.
app::EUpgradeType TypeOf(const UIRoleStatContentUpdater& panel) {
    return panel.RoleStatType();
}
app::ESkillType TypeOf(const UISkillStatContentUpdater& panel) {
    return panel.SkillType();
}

std::string NameOf(app::EUpgradeType type) {
    return std::to_string(static_cast<int>(type));
}
std::string NameOf(app::ESkillType type) {
    return app::SkillTypeExtensions::MemberName(type);
}

}  // namespace

// Tries the keys in order and stops at the first match, so later templates are not instantiated.
// Returns nullptr without a log entry when there is no container or UI system, and with one when
// the keys run out, which includes an empty list.
template <class T, class Type>
T* UIBrevokSkinStatsPanelsFactory::Create(const std::vector<std::string>& keys, Type type) {
    platform::GameObject* container = _contentContainer.Get();
    platform::UiSystem* ui = container != nullptr ? platform::UiSystem::Of(*container) : nullptr;
    if (ui == nullptr) {
        return nullptr;
    }
    // A template's type is known only once it is made: a copy of another type is dropped again.
    for (const std::string& key : keys) {
        platform::GameObject* made = ui->Instantiate(key, *container);
        if (made == nullptr) {
            continue;
        }
        if (T* panel = made->GetComponent<T>(); panel != nullptr && TypeOf(*panel) == type) {
            return panel;
        }
        platform::DestroyImmediate(*made);
    }
    platform::Log::Error("UIBrevokSkinStatsPanelsFactory", "Create",
                         fmt::format("no panel template for {} in {}", NameOf(type), GetGameObject().Path()));
    return nullptr;
}

int UIBrevokSkinStatsPanelsFactory::SetSkinData(const SkinData& data) {
    if (data.Skin == nullptr) {
        return 0;
    }
    int made = 0;
    for (const Skins::RoleStatConfig& config : data.Skin->RoleStats().RoleStats()) {
        if (auto* panel = Create<UIRoleStatContentUpdater>(_rolePanels, config.UpgradeType())) {
            _activeRolePanels[config.UpgradeType()] = platform::Ref<UIRoleStatContentUpdater>(*panel);
            ++made;
        }
    }
    for (const auto& config : data.Skin->SkillConfigs().SkillConfigs()) {
        if (config == nullptr) {
            continue;
        }
        if (auto* panel = Create<UISkillStatContentUpdater>(_skillPanels, config->SkillType())) {
            _activeSkillPanels[config->SkillType()] = platform::Ref<UISkillStatContentUpdater>(*panel);
            ++made;
        }
    }
    // Has to follow both loops, because the update finds the panels through the maps they fill.
    UpdateSkinData(data);
    return made;
}

void UIBrevokSkinStatsPanelsFactory::UpdateSkinData(const SkinData& data) {
    if (data.Skin != nullptr) {
        UpdateSkinData(*data.Skin, data.LevelNumber, !data.IsUnlocked);
    }
}

void UIBrevokSkinStatsPanelsFactory::UpdateSkinData(const Skins::BrevokSkin& skin, int level, bool locked) {
    // Without a controller from Construct the role panels stay as they are, while the skill panels
    // below are still updated.
    if (_roleStatsController != nullptr) {
        for (const Skins::RoleStatInfo& info : _roleStatsController->GetRoleStatValuesFor(skin)) {
            UIRoleStatContentUpdater* panel = RolePanel(info.UpgradeType);
            // A stat whose template was missing at fill time lands here on each update; the other
            // stats are still drawn.
            if (panel == nullptr) {
                platform::Log::Error(
                    "UIBrevokSkinStatsPanelsFactory", "UpdateSkinData",
                    fmt::format("Missing created role panel for {}", NameOf(info.UpgradeType)));
                continue;
            }
            panel->UpdateContent(info);
            panel->ChangeLockState(locked);
        }
    }
    for (const auto& config : skin.SkillConfigs().SkillConfigs()) {
        if (config == nullptr) {
            continue;
        }
        UISkillStatContentUpdater* panel = SkillPanel(config->SkillType());
        if (panel == nullptr) {
            platform::Log::Error(
                "UIBrevokSkinStatsPanelsFactory", "UpdateSkinData",
                fmt::format("Missing created skill panel for {}", NameOf(config->SkillType())));
            continue;
        }
        panel->UpdateContent(*config, level);
        panel->ChangeLockState(locked);
    }
}

UIRoleStatContentUpdater* UIBrevokSkinStatsPanelsFactory::RolePanel(app::EUpgradeType type) const {
    const auto found = _activeRolePanels.find(type);
    return found != _activeRolePanels.end() ? found->second.Get() : nullptr;
}

UISkillStatContentUpdater* UIBrevokSkinStatsPanelsFactory::SkillPanel(app::ESkillType type) const {
    const auto found = _activeSkillPanels.find(type);
    return found != _activeSkillPanels.end() ? found->second.Get() : nullptr;
}

// For base 400, upgrade 100 and offset 10, three panels give 400 + 300 - 20 = 680. The max matters
// for zero panels: no offset is applied and the result is the plain base, 400.
float UIBrevokSkinPreviewAndInfoUpgradesWidget::PopupHeight(float base, float upgrade, float offset,
                                                            int panels) {
    return base + upgrade * static_cast<float>(panels) - offset * static_cast<float>(std::max(panels - 1, 0));
}

void UIBrevokSkinPreviewAndInfoUpgradesWidget::SetSkinData(const SkinData& data) {
    UIBrevokSkinStatsPanelsFactory* factory = _statsPanelsFactory.Get();
    const int panels = factory != nullptr ? factory->SetSkinData(data) : 0;
    // The height is computed from the base, not from the current size, so repeated fills do not
    // accumulate; the width is kept. Without a factory the count is 0 and the frame gets the base
    // height.
    if (platform::RectTransform* frame = _popupRectTransform.Get()) {
        const glm::vec2 size = frame->SizeDelta();
        frame->SetSizeDelta(
            {size.x, PopupHeight(_popupBaseHeight, _popupUpgradeHeight, _popupUpgradeOffset, panels)});
    }
}

// The sequence and animation type are unused, so new values appear at once. The frame keeps its
// size, since an update makes no panels.
void UIBrevokSkinPreviewAndInfoUpgradesWidget::UpdateSkinData(const SkinData& data, platform::Sequence*,
                                                              ItemAnimationType) {
    if (UIBrevokSkinStatsPanelsFactory* factory = _statsPanelsFactory.Get()) {
        factory->UpdateSkinData(data);
    }
}

}  // namespace brevok::Inventory
