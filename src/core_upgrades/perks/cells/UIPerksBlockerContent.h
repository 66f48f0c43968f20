// The blocker column of a perk cell. For a blocker row it shows the locked container while the
// blocker still blocks and the unlocked one once every type passed it, and fills the progress
// image with the two types it stands between: full when both passed, half when one did (from the
// left when the left type did, from the right otherwise), empty when none did. Perk rows hide it.
// Template fields: "canvasGroup", "lockedContainer", "unlockedContainer", "progressImage",
// "leftUpgradeType", "rightUpgradeType".
#pragma once

#include "app/types/EUpgradeType.h"
#include "core_upgrades/perks/cells/UIBasePerksCellContent.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

struct PerksBlockerFill {
    int origin = 0;
    float amount = 0.0f;
};

class UIPerksBlockerContent final : public UIBasePerksCellContent {
public:
    static void Register(platform::ComponentRegistry& registry);

    void UpdateContent(const PerksGroupData& row) override;
    // The progress image's fill for whether the left and the right type passed the blocker.
    [[nodiscard]] static PerksBlockerFill FillFor(bool leftPassed, bool rightPassed);

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GameObject> _lockedContainer;
    platform::Ref<platform::GameObject> _unlockedContainer;
    platform::Ref<platform::Image> _progressImage;
    app::EUpgradeType _leftUpgradeType = app::EUpgradeType::None;
    app::EUpgradeType _rightUpgradeType = app::EUpgradeType::None;

private:
    void Show(bool shown);
};

}  // namespace brevok::CoreUpgrades::Perks
