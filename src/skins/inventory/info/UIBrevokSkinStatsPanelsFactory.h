// The stats panels of an ordinary skin in the info popup: on fill, one panel per role stat (in the
// skin's order) and then one per skill, each made from the first template of its type under the
// content container; every redraw updates them and greys them while the skin is locked. A type
// without a template, or a value without a made panel, is logged and skipped, so the popup shows
// what it can. The upgrades widget sizes the popup's frame by the number of panels. Fields:
//   UIBrevokSkinStatsPanelsFactory            contentContainer, rolePanels and skillPanels (template
//                                             keys of UIRoleStatContentUpdater / UISkillStatContentUpdater)
//   UIBrevokSkinPreviewAndInfoUpgradesWidget  statsPanelsFactory, popupRectTransform, popupBaseHeight,
//                                             popupUpgradeHeight, popupUpgradeOffset
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/EUpgradeType.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/info/BaseSkinPreviewAndInfoWidget.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace brevok::Skins {
class RoleStatsController;
}

namespace brevok::Inventory {

class UIRoleStatContentUpdater;
class UISkillStatContentUpdater;

class UIBrevokSkinStatsPanelsFactory final : public platform::Component {
public:
    void Construct(Skins::RoleStatsController& roleStatsController) {
        _roleStatsController = &roleStatsController;
    }

    // Makes the skin's panels, draws them and returns how many were made.
    int SetSkinData(const SkinData& data);
    void UpdateSkinData(const SkinData& data);
    void UpdateSkinData(const Skins::BrevokSkin& skin, int level, bool locked);

    [[nodiscard]] UIRoleStatContentUpdater* RolePanel(app::EUpgradeType type) const;
    [[nodiscard]] UISkillStatContentUpdater* SkillPanel(app::ESkillType type) const;

    platform::Ref<platform::GameObject> _contentContainer;
    std::vector<std::string> _rolePanels;
    std::vector<std::string> _skillPanels;

private:
    // The first template among keys whose T answers type, made under the content container.
    template <class T, class Type>
    T* Create(const std::vector<std::string>& keys, Type type);

    Skins::RoleStatsController* _roleStatsController = nullptr;
    std::map<app::EUpgradeType, platform::Ref<UIRoleStatContentUpdater>> _activeRolePanels;
    std::map<app::ESkillType, platform::Ref<UISkillStatContentUpdater>> _activeSkillPanels;
};

class UIBrevokSkinPreviewAndInfoUpgradesWidget final : public BaseSkinPreviewAndInfoWidget {
public:
    // Base + upgrade height × n − offset × max(n − 1, 0), for n panels.
    [[nodiscard]] static float PopupHeight(float base, float upgrade, float offset, int panels);

    void SetSkinData(const SkinData& data) override;
    void UpdateSkinData(const SkinData& data, platform::Sequence* sequence, ItemAnimationType type) override;

    platform::Ref<UIBrevokSkinStatsPanelsFactory> _statsPanelsFactory;
    platform::Ref<platform::RectTransform> _popupRectTransform;
    float _popupBaseHeight = 0.0f;
    float _popupUpgradeHeight = 0.0f;
    float _popupUpgradeOffset = 0.0f;
};

}  // namespace brevok::Inventory
