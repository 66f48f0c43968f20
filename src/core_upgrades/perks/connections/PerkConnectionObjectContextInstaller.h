// Builds a connection block's own container when the block is made: the block's segments and
// config from its template as single instances, then the position controller, the progress
// controller, the fill controller, the position provider and the visual setup as eager singles, in
// this order; then it injects the block's UIPerksConnectionController from it. The container lives
// as long as the block object, also while the block waits in its pool, and is disposed with it.
// Template fields: "upgradeType", "blockHeight", "rectTransform" (the line's rect), "segments"
// (nodes carrying a UIPerkConnectionSegment, in order).
#pragma once

#include <memory>
#include <vector>

#include "core_upgrades/perks/connections/PerkConnectionConfig.h"
#include "core_upgrades/perks/connections/PerkConnectionSegmentData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class RectTransform;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

// One segment's values on the block template. Fields: "activePart", "inactivePart",
// "bottomOffset", "topOffset", "calculateHeightFromAngle", "angle", "heightInBlocks", "localIndex".
class UIPerkConnectionSegment final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    // The segment as the block's container holds it (nothing computed yet).
    [[nodiscard]] PerkConnectionSegmentData Data() const;

    platform::Ref<platform::RectTransform> _activePart;
    platform::Ref<platform::RectTransform> _inactivePart;
    float _bottomOffset = 0.0f;
    float _topOffset = 0.0f;
    bool _calculateHeightFromAngle = false;
    float _angle = 0.0f;
    float _heightInBlocks = 1.0f;
    int _localIndex = 0;
};

class PerkConnectionObjectContextInstaller final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    PerkConnectionObjectContextInstaller();
    ~PerkConnectionObjectContextInstaller() override;

    void Construct(platform::di::Container& container);
    // Null before Construct.
    [[nodiscard]] platform::di::Container* BlockContainer() const { return _container.get(); }

    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    float _blockHeight = 0.0f;
    platform::Ref<platform::RectTransform> _rectTransform;
    std::vector<platform::Ref<platform::GameObject>> _segmentNodes;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace brevok::CoreUpgrades::Perks
