// The base of simple previewers: each time it is enabled it draws every current skin (one per
// skin type that has one, in type order), and it is active while the tab shows any of its target
// groups. Field: "targetGroups".
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "skins/skin_system/Filter.h"

namespace Quenby::SkinSystem {
class Skin;
class SkinSystem;
}  // namespace Quenby::SkinSystem

namespace brevok::Inventory {

class UIPreviewerWidget : public platform::Component {
public:
    void Construct(Quenby::SkinSystem::SkinSystem& skinSystem) { _skinSystem = &skinSystem; }
    // Active when at least one of the tab filter's groups is a target group.
    void OnTabChanged(const Quenby::SkinSystem::Filter& tabFilter);
    virtual void UpdateContent(Quenby::SkinSystem::Skin& skin) = 0;

    std::vector<std::string> _targetGroups;

protected:
    void OnEnable() override;

    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
};

}  // namespace brevok::Inventory
